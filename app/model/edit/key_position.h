#pragma once

#include <compare>
#include <cstddef>
#include <ostream>
#include <string>

namespace korvane {

// One key of the keymap: its layer and its index within the layer.
struct KeyPosition {
    int layer = 0;
    int index = 0;

    auto operator<=>(const KeyPosition&) const = default;

    // The edit history stores positions as layer << 8 | index, so an index must stay below 256.
    static constexpr int packedIndexLimit = 256;
    int packed() const { return (layer << 8) | index; }
    static KeyPosition unpacked(int packed) { return {packed >> 8, packed & 0xFF}; }

    std::string toString() const
    {
        return "KeyPosition(layer: " + std::to_string(layer) + ", index: " + std::to_string(index) + ")";
    }
};

inline std::string toString(const KeyPosition& position)
{
    return position.toString();
}
inline std::ostream& operator<<(std::ostream& out, const KeyPosition& position)
{
    return out << position.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::KeyPosition> {
    std::size_t operator()(const korvane::KeyPosition& position) const
    {
        return std::hash<long long>{}((static_cast<long long>(position.layer) << 32) ^ position.index);
    }
};
