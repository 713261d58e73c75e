#pragma once

#include <cstdint>

#include "keyboard/protocol/behavior_packet.h"
#include "keyboard/protocol/keyboard_request.h"

namespace korvane {

// Reads count steps of a macro from offset on; count is at most 6 (std::out_of_range otherwise).
class GetMacroRequest : public KeyboardRequest {
public:
    GetMacroRequest(std::int64_t macro, std::int64_t offset, std::int64_t count);

    bool parse(const HidRawPacket& response) override;
    const BehaviorPacket& response() const { return response_; }

private:
    std::int64_t count_;
    BehaviorPacket response_;
};

} // namespace korvane
