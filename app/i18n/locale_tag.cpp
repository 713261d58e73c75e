/*
 * Turns locale tags into LocaleIdentifier values: a regular expression splits a tag, fixed tables
 * rename deprecated subtags, and the environment reader uses the first set POSIX variable.
 */
#include "i18n/locale_tag.h"

#include <array>
#include <cstdlib>
#include <regex>
#include <string>
#include <utility>

namespace korvane {

std::optional<LocaleIdentifier> parseLocaleTag(std::string_view tag)
{
    // Region must be upper-case: "zh_Hans_CN" gives zh, Hans and CN, while "ja-jp" does not match.
    static const std::regex pattern("^([a-z]{2,3})(?:[_-]([A-Za-z]{4}))?(?:[_-]([A-Z]{2}|[0-9]{3}))?$");
    std::cmatch match;
    if (!std::regex_match(tag.data(), tag.data() + tag.size(), match, pattern))
        return std::nullopt;
    return LocaleIdentifier{match[1].str(), match[2].str(), match[3].str()};
}

LocaleIdentifier canonicalLocale(LocaleIdentifier locale)
{
    using Pair = std::pair<std::string_view, std::string_view>;
    static constexpr std::array<Pair, 5> languages{{{"iw", "he"}, {"in", "id"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"}}};
    static constexpr std::array<Pair, 6> regions{
        {{"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"}, {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"}}};
    // The script is left as given.
    for (const auto& [old, current] : languages)
        if (locale.language == old)
            locale.language = current;
    for (const auto& [old, current] : regions)
        if (locale.country == old)
            locale.country = current;
    return locale;
}

LocaleIdentifier environmentLocale()
{
    // The first non-empty variable decides even when it cannot be parsed: with LC_ALL=C the result
    // is und without LANG being read.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value)
            continue;
        std::string tag(value);
        tag = tag.substr(0, tag.find_first_of(".@")); // "ja_JP.UTF-8" -> "ja_JP"
        if (auto parsed = parseLocaleTag(tag))
            return canonicalLocale(*parsed);
        return {"und", "", ""}; // "C", "POSIX" and the like
    }
    return {"und", "", ""};
}

} // namespace korvane
