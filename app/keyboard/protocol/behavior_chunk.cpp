/*
 * Writes and reads the header bytes and the ten-byte binding records of a layer or macro chunk
 * packet, shared by the get and set requests.
 */
#include "keyboard/protocol/behavior_chunk.h"

#include <stdexcept>
#include <string>

#include "keyboard/protocol/behavior_raw_wire.h"

namespace korvane::behavior_chunk {

namespace {
constexpr std::size_t firstRawByte = 4;

// Binding j starts at 4 + 10j, so j = 5 starts at byte 54 and ends at byte 63, the packet's last.
std::size_t rawOffset(std::int64_t j)
{
    return firstRawByte + behaviorRawWireSize * static_cast<std::size_t>(j);
}
} // namespace

void writeHeader(HidRawPacket& packet, std::int64_t target, std::int64_t offset, std::int64_t count)
{
    // The count is checked before any byte is written, so a throwing request leaves its header
    // unwritten.
    if (count < 0 || count > maxCount)
        throw std::out_of_range("count must be between 0 and 6: " + std::to_string(count));
    packet.writeUint8(1, target);
    packet.writeUint8(2, offset);
    packet.writeUint8(3, count);
}

void writeRaws(HidRawPacket& packet, std::int64_t count, const BehaviorPacket& raws)
{
    if (static_cast<std::int64_t>(raws.raws().size()) < count)
        throw std::invalid_argument("packet holds " + std::to_string(raws.raws().size()) + " bindings, " + std::to_string(count) + " needed");
    // Bindings past count are left out of the packet.
    for (std::int64_t j = 0; j < count; ++j)
        writeBehaviorRaw(packet, rawOffset(j), raws.raws()[static_cast<std::size_t>(j)]);
}

BehaviorPacket readRaws(const HidRawPacket& packet, std::int64_t count)
{
    std::vector<BehaviorRaw> raws;
    raws.reserve(static_cast<std::size_t>(count));
    // count is not checked here; the requests pass the count that writeHeader already accepted.
    for (std::int64_t j = 0; j < count; ++j)
        raws.push_back(readBehaviorRaw(packet, rawOffset(j)));
    return BehaviorPacket(std::move(raws));
}

} // namespace korvane::behavior_chunk
