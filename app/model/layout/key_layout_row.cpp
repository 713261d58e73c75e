/*
 * Hashes and prints a KeyLayoutRow: the keys in order, then the row's x and y.
 */
#include "model/layout/key_layout_row.h"

#include <functional>
#include <string_view>

namespace korvane {

std::size_t KeyLayoutRow::hash() const
{
    std::size_t seed = std::hash<std::string_view>{}("KeyLayoutRow");
    // Each key's hash is folded in turn, so the order of keys counts toward the row hash.
    for (const auto& key : keys) {
        hashCombine(seed, key.hash());
    }
    hashCombine(seed, std::hash<double>{}(x));
    hashCombine(seed, std::hash<double>{}(y));
    return seed;
}

std::string KeyLayoutRow::toString() const
{
    std::string text = "KeyLayoutRow(keys: [";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += keys[i].toString();
    }
    return text + "], x: " + formatLayoutDouble(x) + ", y: " + formatLayoutDouble(y) + ")";
}

} // namespace korvane
