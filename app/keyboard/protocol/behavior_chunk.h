#pragma once

#include <cstddef>
#include <cstdint>

#include "keyboard/protocol/behavior_packet.h"
#include "keyboard/protocol/hid_raw_packet.h"

// The chunk layout shared by the layer and macro commands: byte 1 the layer or macro,
// byte 2 the offset, byte 3 the count, then the raws from byte 4, ten bytes each.
namespace korvane::behavior_chunk {

// 4 + 6 x 10 = 64: no more fit one packet.
constexpr std::int64_t maxCount = 6;

// Throws std::out_of_range for a count that does not fit one packet.
void writeHeader(HidRawPacket& packet, std::int64_t target, std::int64_t offset, std::int64_t count);
// Throws std::invalid_argument when raws holds fewer than count bindings.
void writeRaws(HidRawPacket& packet, std::int64_t count, const BehaviorPacket& raws);
BehaviorPacket readRaws(const HidRawPacket& packet, std::int64_t count);

} // namespace korvane::behavior_chunk
