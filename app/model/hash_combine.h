#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace korvane {

inline void hashCombine(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <typename T>
void hashField(std::size_t& seed, const T& value)
{
    hashCombine(seed, std::hash<T>{}(value));
}

// Seeds a record's hash with its type, so records of different types rarely collide.
inline std::size_t hashSeed(std::string_view typeName)
{
    return std::hash<std::string_view>{}(typeName);
}

} // namespace korvane

namespace korvane {

// Hash of a list by its content and order.
template <typename Range>
std::size_t hashList(const Range& range)
{
    std::size_t seed = 0;
    for (const auto& item : range)
        hashField(seed, item);
    hashCombine(seed, static_cast<std::size_t>(std::size(range)));
    return seed;
}

} // namespace korvane
