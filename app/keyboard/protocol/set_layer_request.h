#pragma once

#include <cstdint>

#include "keyboard/protocol/behavior_packet.h"
#include "keyboard/protocol/keyboard_request.h"

namespace korvane {

// Writes the first count raws of packet to a layer from offset on; count is at most 6
// (std::out_of_range otherwise) and packet must hold that many (std::invalid_argument).
class SetLayerRequest : public KeyboardRequest {
public:
    SetLayerRequest(std::int64_t layer, std::int64_t offset, std::int64_t count, const BehaviorPacket& packet);
};

} // namespace korvane
