/*
 * Counts the keys of a KeyboardLayout and gives it a hash and a debug string built from its matrix
 * and its rows.
 */
#include "model/layout/keyboard_layout.h"

#include <functional>
#include <string_view>

namespace korvane {

std::size_t KeyboardLayout::keyCount() const
{
    std::size_t count = 0;
    // Sums the row sizes: rows of 13 and 15 keys give 28, and a layout with no rows counts 0.
    for (const auto& row : layout) {
        count += row.keys.size();
    }
    return count;
}

std::size_t KeyboardLayout::hash() const
{
    std::size_t seed = std::hash<std::string_view>{}("KeyboardLayout");
    hashCombine(seed, matrix.hash());
    for (const auto& row : layout) {
        hashCombine(seed, row.hash());
    }
    return seed;
}

std::string KeyboardLayout::toString() const
{
    std::string text = "KeyboardLayout(matrix: " + matrix.toString() + ", layout: [";
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += layout[i].toString();
    }
    return text + "])";
}

} // namespace korvane
