/*
 * Packs "a.b.c" version text into one integer with one byte per part, and formats a packed value
 * back into dotted text.
 */
#include "keyboard/version/tool_version_number.h"

#include <vector>

#include "keyboard/version/lenient_int.h"

namespace korvane {

std::optional<std::int64_t> toolVersionNumber(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        // Splits on every dot and keeps empty parts: "1..3" yields three parts, and the empty
        // middle one then fails to parse below.
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() != 3)
        return std::nullopt;
    std::int64_t packed = 0;
    for (std::string_view part : parts) {
        auto value = parseLenientInt(part);
        if (!value || *value < 0 || *value > 255)
            return std::nullopt;
        // "1.2.3" becomes (1 << 16) | (2 << 8) | 3 = 66051.
        packed = packed << 8 | *value;
    }
    return packed;
}

std::string formatPackedVersion(std::int64_t value)
{
    // Bits above the low 24 are dropped: 66051 formats as "1.2.3".
    return std::to_string((value >> 16) & 0xFF) + "." + std::to_string((value >> 8) & 0xFF) + "." + std::to_string(value & 0xFF);
}

} // namespace korvane
