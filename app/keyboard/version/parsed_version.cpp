/*
 * Splits "a.b.c[+build]" text into the core text, its packed number from toolVersionNumber and a
 * non-negative build. Versions are ordered by packed number and then by build, so cores that are
 * written differently but pack alike compare equal.
 */
#include "keyboard/version/parsed_version.h"

#include <cctype>
#include <utility>

#include "keyboard/version/lenient_int.h"
#include "keyboard/version/tool_version_number.h"

namespace korvane {

ParsedVersion::ParsedVersion(std::string coreText, std::int64_t packed, std::int64_t build)
    : coreText_(std::move(coreText))
    , packed_(packed)
    , build_(build)
{
}

std::optional<ParsedVersion> ParsedVersion::parse(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    // Without a '+', find returns npos and substr takes the whole text as the core.
    std::size_t plus = text.find('+');
    std::string_view core = trimmed(text.substr(0, plus));
    auto packed = toolVersionNumber(core);
    if (!packed)
        return std::nullopt;
    std::int64_t build = 0;
    if (plus != std::string_view::npos) {
        std::string_view rest = text.substr(plus + 1);
        // "1.2.3+4+5" has a second '+' and is rejected; "1.2.3+-4" fails the sign check below.
        if (rest.find('+') != std::string_view::npos)
            return std::nullopt;
        auto parsed = parseLenientInt(trimmed(rest));
        if (!parsed || *parsed < 0)
            return std::nullopt;
        build = *parsed;
    }
    return ParsedVersion(std::string(core), *packed, build);
}

std::string ParsedVersion::fullText() const
{
    return coreText_ + "+" + std::to_string(build_);
}

std::string ParsedVersion::displayText() const
{
    // A build of 0, whether written "+0" or absent, is shown as the core text alone.
    return build_ > 0 ? fullText() : coreText_;
}

bool ParsedVersion::operator==(const ParsedVersion& other) const
{
    // coreText_ is ignored, so "1.02.3" equals "1.2.3".
    return packed_ == other.packed_ && build_ == other.build_;
}

std::strong_ordering ParsedVersion::operator<=>(const ParsedVersion& other) const
{
    if (auto order = packed_ <=> other.packed_; order != 0)
        return order;
    return build_ <=> other.build_;
}

} // namespace korvane
