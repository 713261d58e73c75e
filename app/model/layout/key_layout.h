#pragma once

#include "model/layout/layout_geometry.h"
#include "model/layout/matrix_pos.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvane {

using LayoutPolygon = std::vector<LayoutPoint>;

// One key of a drawing description, in key units.
struct KeyLayout {
    MatrixPos pos;
    double x = 0; // gap from the previous key's right edge (or the row start)
    double y = 0; // offset from the row's top
    double w = 1;
    double h = 1;
    double rx = 0;
    double ry = 0;
    std::optional<LayoutPolygon> polygon = std::nullopt; // absent: a rectangle

    bool operator==(const KeyLayout&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

// "[a, b]" of the points' string forms, or "null" when absent.
std::string polygonToString(const std::optional<LayoutPolygon>& polygon);
std::size_t polygonHash(const std::optional<LayoutPolygon>& polygon);

inline std::ostream& operator<<(std::ostream& out, const KeyLayout& value)
{
    return out << value.toString();
}

} // namespace korvane
