#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Lower-cases UTF-8 text by the Unicode simple lower-case mapping, code point by code point.
// Scripts without case and bytes that are not valid UTF-8 pass through unchanged.
std::string unicodeLower(std::string_view text);

// The simple lower-case mapping of one code point; itself when it has none.
char32_t unicodeLowerCodePoint(char32_t c);

} // namespace korvane
