/*
 * Tests the locale side of translation: the string form and language code of each AppLocale, how
 * the catalog matches a system locale to one of its two locales, which strings parseLocaleTag
 * accepts as tags, the choice from a list of preferred tags, the replacement of deprecated
 * subtags, and reading the locale from the POSIX environment variables.
 */
#include "i18n/app_locale_catalog.h"
#include "i18n/locale_tag.h"
#include "i18n/translation_registry.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace korvane;

TEST(AppLocale, StringFormAndLanguageCode)
{
    EXPECT_EQ(toString(AppLocale::en), "AppLocale.en");
    EXPECT_EQ(toString(AppLocale::ja), "AppLocale.ja");
    EXPECT_EQ(languageCode(AppLocale::ja), "ja");
    const AppLocaleCatalog catalog;
    // The catalog has exactly two locales, with English first. English is also the base locale,
    // which every unmatched locale falls back to.
    ASSERT_EQ(catalog.supportedLocales().size(), 2u);
    EXPECT_EQ(catalog.supportedLocales()[0], AppLocale::en);
    EXPECT_EQ(catalog.supportedLocales()[1], AppLocale::ja);
    EXPECT_EQ(AppLocaleCatalog::baseLocale, AppLocale::en);
}

TEST(AppLocaleCatalog, MatchesSystemLocales)
{
    const struct {
        LocaleIdentifier locale;
        AppLocale expected;
    } cases[] = {
        {{"ja", "", ""}, AppLocale::ja},
        {{"ja", "", "JP"}, AppLocale::ja},
        {{"ja", "Jpan", "JP"}, AppLocale::ja},
        {{"en", "", ""}, AppLocale::en},
        {{"en", "", "US"}, AppLocale::en},
        {{"en", "", "GB"}, AppLocale::en},
        {{"fr", "", "FR"}, AppLocale::en},
        {{"fr", "", ""}, AppLocale::en},
        {{"zh", "Hans", ""}, AppLocale::en},
        {{"zh", "Hans", "CN"}, AppLocale::en},
        {{"und", "", ""}, AppLocale::en},
        {{"", "", ""}, AppLocale::en},
    };
    // Only the language decides: ja matches whatever its script or region, while every other
    // language, "und" and the empty language all give en.
    const AppLocaleCatalog catalog;
    for (const auto& c : cases)
        EXPECT_EQ(catalog.match(c.locale), c.expected)
            << c.locale.language << "-" << c.locale.script << "-" << c.locale.country;
}

TEST(LocaleTag, FollowsTheTagPattern)
{
    const struct {
        const char* tag;
        std::optional<LocaleIdentifier> parts;
    } cases[] = {
        {"ja", LocaleIdentifier{"ja", "", ""}},
        {"ja-JP", LocaleIdentifier{"ja", "", "JP"}},
        {"ja_JP", LocaleIdentifier{"ja", "", "JP"}},
        {"zh-Hans-CN", LocaleIdentifier{"zh", "Hans", "CN"}},
        {"zh_hans", LocaleIdentifier{"zh", "hans", ""}},
        {"es-419", LocaleIdentifier{"es", "", "419"}},
        {"haw-US", LocaleIdentifier{"haw", "", "US"}},
        {"JA", std::nullopt},
        {"ja-jp", std::nullopt},
        {"j", std::nullopt},
        {"ja-JP-u-ca-japanese", std::nullopt},
        {"ja.JP", std::nullopt},
        {"", std::nullopt},
        {"C", std::nullopt},
    };
    // Accepted tags have a lower-case language of two or three letters, an optional script, and a
    // region in upper case or of three digits, joined by "-" or "_". The script's case is kept as
    // given ("hans"). An upper-case language, a lower-case region, a single letter, extensions, a
    // dot, the empty string and "C" are all rejected.
    for (const auto& c : cases)
        EXPECT_EQ(parseLocaleTag(c.tag), c.parts) << c.tag;
}

TEST(LocaleTag, PreferredLocalesChooseByTheFirstTag)
{
    const TranslationRegistry registry;
    const struct {
        std::vector<std::string> tags;
        AppLocale expected;
    } cases[] = {
        {{"ja-JP", "en-US"}, AppLocale::ja},
        {{"ja"}, AppLocale::ja},
        {{"de-DE", "ja-JP"}, AppLocale::en},
        {{"en-GB"}, AppLocale::en},
        {{"zh-Hans-CN"}, AppLocale::en},
        {{"ja-jp"}, AppLocale::en}, // not of the pattern
        {{}, AppLocale::en},
    };
    // Only the first tag counts: de-DE before ja-JP gives en, even though ja is listed. A first
    // tag that does not follow the pattern, or no tag at all, also gives en.
    for (const auto& c : cases)
        EXPECT_EQ(registry.localeForPreferredLocales(c.tags), c.expected) << (c.tags.empty() ? "(empty)" : c.tags[0]);
}

TEST(LocaleTag, DeprecatedSubtagsAreReplaced)
{
    // Replaced subtags are mapped to their current forms in both language and region, and a locale
    // that is already current is returned unchanged.
    EXPECT_EQ(canonicalLocale({"iw", "", "IL"}), (LocaleIdentifier{"he", "", "IL"}));
    EXPECT_EQ(canonicalLocale({"my", "", "BU"}), (LocaleIdentifier{"my", "", "MM"}));
    EXPECT_EQ(canonicalLocale({"ja", "", "JP"}), (LocaleIdentifier{"ja", "", "JP"}));
}

TEST(LocaleTag, EnvironmentLocaleReadsThePosixVariables)
{
    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // The values are copied into strings because setenv and unsetenv may invalidate the pointers
    // that getenv returned.
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    // Only LANG is set. Its part after the dot is dropped, and "_" separates the language from the
    // region.
    EXPECT_EQ(environmentLocale(), (LocaleIdentifier{"ja", "", "JP"}));
    ::setenv("LC_ALL", "C", 1);
    // LC_ALL takes precedence over LANG. "C" is not a tag, so it reads as "und".
    EXPECT_EQ(environmentLocale().language, "und");
    ::unsetenv("LC_ALL");
    ::unsetenv("LANG");
    // With none of the variables set, the language is "und".
    EXPECT_EQ(environmentLocale().language, "und");
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Only variables that were set at the start are restored. Any that were absent are left unset,
    // as the test left them.
    for (int i = 0; i < 3; ++i)
        if (saved[i])
            ::setenv(names[i], keep[i].c_str(), 1);
}
