/*
 * Lower-cases UTF-8 text. ASCII bytes are folded inline, and other sequences are decoded, mapped
 * through a binary search of the sorted table and re-encoded with appendUtf8. Malformed bytes are
 * copied through one at a time.
 */
#include "model/keygroups/unicode_lower.h"

#include <algorithm>
#include <cstdint>

#include "model/keygroups/unicode_lower_table.h"
#include "model/utf8.h"

namespace korvane {

namespace {

// Decodes one code point at `i`; false (and one byte consumed) for a malformed sequence.
bool decode(std::string_view text, std::size_t& i, char32_t& out)
{
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    // Leads from 0xF0 take 4 bytes, from 0xE0 take 3 and from 0xC2 take 2. Continuation bytes and
    // 0xC0/0xC1 get 0 and are rejected, as are leads from 0xF5 and sequences cut off by the end of
    // the text.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3
        : lead >= 0xC2                                   ? 2
                                                         : 0;
    if (length == 0 || lead >= 0xF5 || i + length > text.size()) {
        ++i;
        return false;
    }
    // 0x7F >> length keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For C3 A9 this gives 0x03,
    // then (0x03 << 6) | 0x29 gives U+00E9.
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

} // namespace

char32_t unicodeLowerCodePoint(char32_t c)
{
    const auto table = unicodeLowerTable();
    // lower_bound needs the table sorted by from; a miss or a different from leaves c unchanged.
    const auto found = std::lower_bound(table.begin(), table.end(), c,
        [](const LowerMapping& mapping, char32_t value) { return mapping.from < value; });
    return found != table.end() && found->from == c ? found->to : c;
}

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
            appendUtf8(unicodeLowerCodePoint(c), out);
        } else {
            // decode advanced i by exactly one byte here, so that single raw byte is copied.
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

} // namespace korvane
