#pragma once

#include <cstddef>

#include "keyboard/protocol/hid_raw_packet.h"
#include "model/behavior_raw.h"

namespace korvane {

// A BehaviorRaw on the wire: id, reserved, then both parameters as 32-bit big-endian.
constexpr std::size_t behaviorRawWireSize = 10;

// Reserved goes out as 0 whatever the record holds.
void writeBehaviorRaw(HidRawPacket& packet, std::size_t offset, const BehaviorRaw& raw);
BehaviorRaw readBehaviorRaw(const HidRawPacket& packet, std::size_t offset);

} // namespace korvane
