#pragma once

#include <cstdint>

#include "keyboard/protocol/behavior_packet.h"
#include "keyboard/protocol/keyboard_request.h"

namespace korvane {

// Writes the first count raws of packet to a macro from offset on; count is at most 6
// (std::out_of_range otherwise) and packet must hold that many (std::invalid_argument).
class SetMacroRequest : public KeyboardRequest {
public:
    SetMacroRequest(std::int64_t macro, std::int64_t offset, std::int64_t count, const BehaviorPacket& packet);
};

} // namespace korvane
