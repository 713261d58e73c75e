#pragma once

#include "keyboard/protocol/command_id.h"
#include "keyboard/protocol/hid_raw_packet.h"

namespace korvane {

// One request of the protocol: its packet is complete after construction, and parse checks
// a response and stores its value. The response field holds its default until a response
// passes, so a caller always finds a value there.
class KeyboardRequest {
public:
    virtual ~KeyboardRequest() = default;

    CommandId command() const { return command_; }
    const HidRawPacket& packet() const { return packet_; }

    // True when the response passed every check and its value was stored. Never throws.
    virtual bool parse(const HidRawPacket& response);

protected:
    explicit KeyboardRequest(CommandId command);

    // Byte 0 of a response must repeat the command code; logs "invalid command id" otherwise.
    bool checkEcho(const HidRawPacket& response) const;
    // Response bytes that must repeat the request's own bytes (sub-code, parameters).
    bool checkRepeated(const HidRawPacket& response, std::size_t first, std::size_t last) const;

    HidRawPacket packet_;

private:
    CommandId command_;
};

} // namespace korvane
