#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

// Reads an integer the forgiving way version texts are written by hand: blanks around it,
// an optional sign and a "0x" prefix for hexadecimal are accepted.
std::optional<std::int64_t> parseLenientInt(std::string_view text);

// The text without the blanks around it.
std::string_view trimmed(std::string_view text);

} // namespace korvane
