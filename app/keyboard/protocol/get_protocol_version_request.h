#pragma once

#include "keyboard/protocol/keyboard_request.h"
#include "keyboard/protocol/protocol.h"

namespace korvane {

// Asks for the protocol version the keyboard speaks.
class GetProtocolVersionRequest : public KeyboardRequest {
public:
    GetProtocolVersionRequest();

    bool parse(const HidRawPacket& response) override;
    const Protocol& response() const { return response_; }

private:
    Protocol response_;
};

} // namespace korvane
