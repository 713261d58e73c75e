#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

// What one reader accepts before it looks at the text: inputs far beyond anything its writer
// produces are refused at once instead of being parsed.
struct JsonReadLimits {
    std::size_t maxBytes = 0;
    // Deeper values would make the recursive parts of the JSON library (dump, copy) run out of stack.
    std::size_t maxDepth = 64;
};

// Parses JSON text into an ordered_json in time n log n in the text's size, whatever the text:
// object keys keep the order they are written in, numbers stay integers or fractions as written,
// and a repeated key keeps the place of its first entry and the value of its last, as the
// library's own parser does. The library's own parser inserts each key by scanning all keys before
// it, which is quadratic in the key count.
// Malformed text throws the library's parse_error; text over the limits throws JsonLimitError.
nlohmann::ordered_json readJson(std::string_view text, const JsonReadLimits& limits);

} // namespace korvane
