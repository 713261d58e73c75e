#include "model/keygroups/unicode_lower.h"

#include <cstdint>

namespace korvane {

namespace {

bool inRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Blocks where upper and lower case alternate: the upper-case letter sits at the parity given.
bool alternatingUpper(char32_t c, char32_t first, char32_t last, bool upperIsEven)
{
    return inRange(c, first, last) && ((c % 2 == 0) == upperIsEven);
}

char32_t lowerCodePoint(char32_t c)
{
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    }
    if (inRange(c, 0xC0, 0xDE) && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (alternatingUpper(c, 0x100, 0x12F, true) || alternatingUpper(c, 0x132, 0x137, true)
        || alternatingUpper(c, 0x139, 0x148, false) || alternatingUpper(c, 0x14A, 0x177, true)
        || alternatingUpper(c, 0x179, 0x17E, false)) {
        return c + 1;
    }
    if (c == 0x386) return 0x3AC;
    if (inRange(c, 0x388, 0x38A)) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (inRange(c, 0x38E, 0x38F)) return c + 0x3F;
    if (inRange(c, 0x391, 0x3AB) && c != 0x3A2) return c + 0x20;
    if (inRange(c, 0x400, 0x40F)) return c + 0x50;
    if (inRange(c, 0x410, 0x42F)) return c + 0x20;
    if (alternatingUpper(c, 0x460, 0x481, true) || alternatingUpper(c, 0x48A, 0x4BF, true)
        || alternatingUpper(c, 0x4C1, 0x4CE, false) || alternatingUpper(c, 0x4D0, 0x52F, true)) {
        return c + 1;
    }
    if (c == 0x4C0) return 0x4CF;
    if (inRange(c, 0x531, 0x556)) return c + 0x30;
    if (alternatingUpper(c, 0x1E00, 0x1E95, true) || alternatingUpper(c, 0x1EA0, 0x1EFF, true)) return c + 1;
    if (inRange(c, 0x2160, 0x216F)) return c + 0x10;
    if (inRange(c, 0x24B6, 0x24CF)) return c + 0x1A;
    if (inRange(c, 0xFF21, 0xFF3A)) return c + 0x20;
    return c;
}

// Decodes one code point at `i`; false (and one byte consumed) for a malformed sequence.
bool decode(std::string_view text, std::size_t& i, char32_t& out)
{
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead >= 0xF5 || i + length > text.size()) {
        ++i;
        return false;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    out = c;
    return true;
}

void encode(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string unicodeLower(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char ch = text[i];
        if (static_cast<std::uint8_t>(ch) < 0x80) {
            out += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 0x20) : ch;
            ++i;
            continue;
        }
        const std::size_t start = i;
        char32_t c = 0;
        if (decode(text, i, c)) {
            encode(lowerCodePoint(c), out);
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

} // namespace korvane
