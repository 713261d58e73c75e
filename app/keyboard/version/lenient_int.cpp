/*
 * Parses hand-written integers: trimmed strips the whitespace around the text, and parseLenientInt
 * then takes an optional sign, an optional "0x" prefix and digits of base 10 or 16. Any other
 * character, an empty digit run or a magnitude past 2^52 gives an empty result.
 */
#include "keyboard/version/lenient_int.h"

#include <cctype>

namespace korvane {

namespace {

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Every character that is not a hex digit maps to 99, which is at or above both bases, so the
    // caller's digit >= base test rejects it with the same check that rejects 'a' in decimal.
    return 99;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> parseLenientInt(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // A digit must follow the prefix: "0x" alone stays base 10 and then fails on 'x', while "
    // -0x1F " parses to -31.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    // Large enough for any version part, small enough that nothing overflows.
    constexpr std::int64_t limit = std::int64_t{1} << 52;
    std::int64_t value = 0;
    for (char c : text) {
        int digit = digitValue(c);
        if (digit >= base)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace korvane
