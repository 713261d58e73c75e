/*
 * Gives KeyLayout and its optional key polygon a hash that mixes every field, and a debug string
 * that lists every field.
 */
#include "model/layout/key_layout.h"

#include <functional>
#include <string_view>

namespace korvane {

std::string polygonToString(const std::optional<LayoutPolygon>& polygon)
{
    if (!polygon) {
        return "null";
    }
    std::string text = "[";
    for (std::size_t i = 0; i < polygon->size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += (*polygon)[i].toString();
    }
    return text + "]";
}

std::size_t polygonHash(const std::optional<LayoutPolygon>& polygon)
{
    // Seeding with size + 1 keeps an absent polygon (seed 0) apart from an empty one (seed 1).
    std::size_t seed = polygon ? polygon->size() + 1 : 0;
    if (polygon) {
        for (const auto& point : *polygon) {
            hashCombine(seed, point.hash());
        }
    }
    return seed;
}

std::size_t KeyLayout::hash() const
{
    std::size_t seed = std::hash<std::string_view>{}("KeyLayout");
    hashCombine(seed, pos.hash());
    // The six doubles are mixed in a fixed order, so swapping two of them, such as w and h,
    // generally changes the hash.
    for (double v : {x, y, w, h, rx, ry}) {
        hashCombine(seed, std::hash<double>{}(v));
    }
    hashCombine(seed, polygonHash(polygon));
    return seed;
}

std::string KeyLayout::toString() const
{
    return "KeyLayout(pos: " + pos.toString() + ", x: " + formatLayoutDouble(x) + ", y: " + formatLayoutDouble(y)
        + ", w: " + formatLayoutDouble(w) + ", h: " + formatLayoutDouble(h) + ", rx: " + formatLayoutDouble(rx)
        + ", ry: " + formatLayoutDouble(ry) + ", polygon: " + polygonToString(polygon) + ")";
}

} // namespace korvane
