#pragma once

#include <span>

namespace korvane {

struct LowerMapping {
    char32_t from;
    char32_t to;
};

// Every code point that has a simple lower-case mapping in the Unicode data, in code point order.
std::span<const LowerMapping> unicodeLowerTable();

} // namespace korvane
