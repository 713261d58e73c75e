/*
 * Moves one binding record between a packet and its ten bytes at a given offset.
 */
#include "keyboard/protocol/behavior_raw_wire.h"

namespace korvane {

void writeBehaviorRaw(HidRawPacket& packet, std::size_t offset, const BehaviorRaw& raw)
{
    packet.writeUint8(offset, raw.id());
    packet.writeUint8(offset + 1, 0);
    packet.writeUint32(offset + 2, raw.parameter1());
    packet.writeUint32(offset + 6, raw.parameter2());
}

BehaviorRaw readBehaviorRaw(const HidRawPacket& packet, std::size_t offset)
{
    // The reserved byte is read back as received, not forced to 0 as it is on write.
    return {packet.readUint8(offset), packet.readUint8(offset + 1), packet.readUint32(offset + 2),
        packet.readUint32(offset + 6)};
}

} // namespace korvane
