/*
 * Gives KeycapShape a hash over all its fields, with the polygon hashed the same way as in
 * KeyLayout, and a debug string.
 */
#include "model/layout/keycap_shape.h"

#include <functional>
#include <string_view>

namespace korvane {

std::size_t KeycapShape::hash() const
{
    std::size_t seed = std::hash<std::string_view>{}("KeycapShape");
    hashCombine(seed, unitSize.hash());
    // Width, height and spacing are mixed in this fixed order after the unit size, and the polygon
    // comes last.
    for (double v : {width, height, spacing}) {
        hashCombine(seed, std::hash<double>{}(v));
    }
    hashCombine(seed, polygonHash(polygon));
    return seed;
}

std::string KeycapShape::toString() const
{
    return "KeycapShape(unitSize: " + unitSize.toString() + ", width: " + formatLayoutDouble(width)
        + ", height: " + formatLayoutDouble(height) + ", spacing: " + formatLayoutDouble(spacing)
        + ", polygon: " + polygonToString(polygon) + ")";
}

} // namespace korvane
