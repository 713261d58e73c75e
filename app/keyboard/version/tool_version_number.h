#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// "a.b.c" with each part in 0..255, packed as a << 16 | b << 8 | c; none for anything else.
std::optional<std::int64_t> toolVersionNumber(std::string_view text);

// The dotted text of a packed firmware version: the three low bytes, high to low.
std::string formatPackedVersion(std::int64_t value);

} // namespace korvane
