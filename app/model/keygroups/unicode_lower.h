#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Lower-cases UTF-8 text: ASCII, Latin-1, Latin Extended-A and Additional, Greek, Cyrillic,
// Armenian, Roman numerals, circled and full-width letters. Scripts without case and bytes
// that are not valid UTF-8 pass through unchanged.
std::string unicodeLower(std::string_view text);

} // namespace korvane
