#pragma once

#include "model/layout/key_layout.h"
#include "model/layout/layout_geometry.h"

#include <optional>
#include <ostream>
#include <string>

namespace korvane {

// The geometry handed to each keycap; the spacing only widens the pitch, never the cap.
struct KeycapShape {
    LayoutSize unitSize;
    double width = 1;
    double height = 1;
    double spacing = 0.1;
    std::optional<LayoutPolygon> polygon = std::nullopt;

    LayoutSize pixelSize() const { return {unitSize.width * width, unitSize.height * height}; }

    bool operator==(const KeycapShape&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

inline std::ostream& operator<<(std::ostream& out, const KeycapShape& value)
{
    return out << value.toString();
}

} // namespace korvane
