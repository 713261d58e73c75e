#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>

namespace korvane {

// One 64-byte packet of the protocol. Multi-byte fields are big-endian; writes keep only
// the field's low bits, reads zero-extend.
class HidRawPacket {
public:
    static constexpr std::size_t size = 64;

    HidRawPacket() = default;
    // Throws std::invalid_argument "data length must be 64" for any other length.
    explicit HidRawPacket(std::span<const std::uint8_t> bytes);

    const std::array<std::uint8_t, size>& data() const { return data_; }

    std::int64_t readUint8(std::size_t offset) const;
    std::int64_t readUint16(std::size_t offset) const;
    std::int64_t readUint32(std::size_t offset) const;

    void writeUint8(std::size_t offset, std::int64_t value);
    void writeUint16(std::size_t offset, std::int64_t value);
    void writeUint32(std::size_t offset, std::int64_t value);

    bool operator==(const HidRawPacket&) const = default;
    std::string toString() const;

private:
    std::array<std::uint8_t, size> data_{};
};

inline std::ostream& operator<<(std::ostream& out, const HidRawPacket& value)
{
    return out << value.toString();
}

} // namespace korvane
