#pragma once

#include <cstdint>
#include <string>

namespace korvane {

// "KORVANE_US" or "KORVANE_JIS" for the first keyboard model of this product code, "" for none.
std::string productModelName(std::int64_t productCode);

} // namespace korvane
