#pragma once

#include <cstddef>
#include <string>

namespace korvane {

// Plain geometry values for the drawing descriptions, in key units or logical pixels.

struct LayoutPoint {
    double x = 0;
    double y = 0;

    bool operator==(const LayoutPoint&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

struct LayoutSize {
    double width = 0;
    double height = 0;

    bool operator==(const LayoutSize&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

struct LayoutInsets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static LayoutInsets all(double value) { return {value, value, value, value}; }

    bool operator==(const LayoutInsets&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

// Doubles as the string forms show them: shortest text, integral values with ".0".
std::string formatLayoutDouble(double value);

// Order-dependent combination, so that field order matters as in the records.
inline void hashCombine(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace korvane
