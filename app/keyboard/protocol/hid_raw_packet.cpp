/*
 * A fixed 64-byte buffer whose wider fields are built from and split into single bytes, high byte
 * first.
 */
#include "keyboard/protocol/hid_raw_packet.h"

#include <algorithm>
#include <stdexcept>

namespace korvane {

HidRawPacket::HidRawPacket(std::span<const std::uint8_t> bytes)
{
    // The size is checked before copying, so no packet is built from a span of the wrong size.
    if (bytes.size() != size)
        throw std::invalid_argument("data length must be 64");
    std::copy(bytes.begin(), bytes.end(), data_.begin());
}

std::int64_t HidRawPacket::readUint8(std::size_t offset) const
{
    // at() throws std::out_of_range for an offset of 64 or more, and every wider read goes through
    // here.
    return data_.at(offset);
}

std::int64_t HidRawPacket::readUint16(std::size_t offset) const
{
    // Bytes 0x12, 0x34 give 0x1234, which is 4660.
    return (readUint8(offset) << 8) | readUint8(offset + 1);
}

std::int64_t HidRawPacket::readUint32(std::size_t offset) const
{
    return (readUint16(offset) << 16) | readUint16(offset + 2);
}

void HidRawPacket::writeUint8(std::size_t offset, std::int64_t value)
{
    // Only the low 8 bits are kept: 0x1FF writes 0xFF.
    data_.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
}

void HidRawPacket::writeUint16(std::size_t offset, std::int64_t value)
{
    // High byte first; 0x1234 writes 0x12 then 0x34.
    writeUint8(offset, value >> 8);
    writeUint8(offset + 1, value);
}

void HidRawPacket::writeUint32(std::size_t offset, std::int64_t value)
{
    writeUint16(offset, value >> 16);
    writeUint16(offset + 2, value);
}

std::string HidRawPacket::toString() const
{
    std::string result = "HidRawPacket(data: [";
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0)
            result += ", ";
        // Bytes print as decimal numbers.
        result += std::to_string(data_[i]);
    }
    return result + "])";
}

} // namespace korvane
