#pragma once

#include "model/hash_combine.h"

#include <cstddef>
#include <ostream>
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

inline std::ostream& operator<<(std::ostream& out, const LayoutPoint& value)
{
    return out << value.toString();
}
inline std::ostream& operator<<(std::ostream& out, const LayoutSize& value)
{
    return out << value.toString();
}
inline std::ostream& operator<<(std::ostream& out, const LayoutInsets& value)
{
    return out << value.toString();
}

} // namespace korvane
