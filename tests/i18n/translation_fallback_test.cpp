/*
 * Tests `TranslationRoot` on a hand-built schema with an English table and a Japanese table that
 * lacks some texts. A root holds an ordered list of tables and takes each text from the first
 * table that has it. Links are resolved on the root, so an English link asked on a Japanese root
 * reads the Japanese target. Kind texts fall back per value.
 */
#include "i18n/translation_root.h"

#include <gtest/gtest.h>

using namespace korvane;

// Small hand-made tables: Japanese lacks some texts, which come from English.
namespace {

using Type = TextForm::Type;

// Order matches the `Colour` enum below, so value red is kind 0 and green is kind 1.
constexpr std::string_view colours[] = {"red", "green"};
constexpr TextKindInfo colourKind{"Colour", colours};
constexpr TextParam kindParam[] = {{"kind", TextParamType::kind}};
constexpr TextParam indexParam[] = {{"index", TextParamType::number}};

// Position in this array is the key index used by `text(i)` and by each table's entries.
constexpr TextKeyInfo keys[] = {
    {"s.quit", {}, nullptr}, // 0
    {"s.title", {}, nullptr}, // 1: English links to s.quit
    {"s.only", {}, nullptr}, // 2: English only
    {"s.tip", indexParam, nullptr}, // 3: English only
    {"s.colour", kindParam, &colourKind}, // 4: Japanese has red only
};
// The names are in ascending byte order, each paired with its index in `keys`; "s.tip" comes
// before "s.title" because 'p' precedes 't'.
constexpr TextKeyIndexEntry sorted[] = {{"s.colour", 4}, {"s.only", 2}, {"s.quit", 0}, {"s.tip", 3}, {"s.title", 1}};
constexpr TextSchema schema{keys, sorted};

constexpr TextPiece enQuit[] = {{false, "Quit"}};
constexpr TextPiece enOnly[] = {{false, "English only"}};
// The second piece is a parameter, so its text names the argument "index" rather than being
// printed.
constexpr TextPiece enTip[] = {{false, "Edit "}, {true, "index"}};
constexpr TextPiece enRed[] = {{false, "Red"}};
constexpr TextPiece enGreen[] = {{false, "Green"}};
constexpr TextForm enColours[] = {{Type::pieces, enRed, 0}, {Type::pieces, enGreen, 0}};
// One entry per key, in key index order; the link form at position 1 is the one marked above as
// leading to s.quit, and the last entry has an empty single form and per-kind forms instead.
constexpr TextEntry enEntries[] = {
    {{Type::pieces, enQuit, 0}, {}},
    {{Type::link, {}, 0}, {}},
    {{Type::pieces, enOnly, 0}, {}},
    {{Type::pieces, enTip, 0}, {}},
    {{}, enColours},
};
constexpr TextTable english{AppLocale::en, &schema, enEntries};

constexpr TextPiece jaQuit[] = {{false, "閉じる"}};
constexpr TextPiece jaRed[] = {{false, "赤"}};
// The empty green form counts as absent, so green falls back to English.
constexpr TextForm jaColours[] = {{Type::pieces, jaRed, 0}, {}};
// Empty entries for keys 1, 2 and 3 mean Japanese holds none of those texts.
constexpr TextEntry jaEntries[] = {{{Type::pieces, jaQuit, 0}, {}}, {}, {}, {}, {{}, jaColours}};
constexpr TextTable japanese{AppLocale::ja, &schema, jaEntries};

enum class Colour { red,
    green };

} // namespace

TEST(TranslationFallback, JapaneseRootFallsBackToEnglishAndResolvesLinksOnItself)
{
    // The list order is the lookup order: Japanese first, then English.
    const TranslationRoot ja({{AppLocale::ja, &japanese}, {AppLocale::en, &english}});
    EXPECT_EQ(ja["s.only"].text(), "English only");
    EXPECT_EQ(ja.text(2), "English only");
    // The English link, asked on the Japanese root, reads the Japanese target.
    EXPECT_EQ(ja["s.title"].text(), "閉じる");
    // `s.title` comes from the English table, but its link to `s.quit` is looked up on the root,
    // where Japanese holds it.
    EXPECT_EQ(ja.text(1), "閉じる");
    EXPECT_EQ(ja["s.tip"].function()({{"index", 5}}), "Edit 5");
    EXPECT_EQ(ja.text(4, {{"kind", Colour::red}}), "赤");
    // Fallback is per kind value: red is found in Japanese, while green, empty there, comes from
    // English.
    EXPECT_EQ(ja.text(4, {{"kind", Colour::green}}), "Green");
    EXPECT_EQ(ja["s.colour"].function()({{"kind", Colour::green}}), "Green");
    // `lookupIn(0, ...)` reads only the root's first table, so a text held only by English is none
    // there.
    EXPECT_TRUE(ja.lookupIn(0, "s.only").isNone());
    // Even when read from the English table alone, a link is resolved on the whole root.
    EXPECT_EQ(ja.lookupIn(1, "s.title").text(), "閉じる");
}

TEST(TranslationFallback, EnglishRootReadsItsOwnTable)
{
    const TranslationRoot en({{AppLocale::en, &english}});
    EXPECT_EQ(en["s.title"].text(), "Quit");
    EXPECT_EQ(en.text(4, {{"kind", Colour::green}}), "Green");
    EXPECT_TRUE(en["s.missing"].isNone());
    // Index 99 is past the five keys.
    EXPECT_THROW(en.text(99), std::out_of_range);
}

TEST(TranslationFallback, TextsNoTableHoldsAreReportedNotInvented)
{
    const TranslationRoot jaOnly({{AppLocale::ja, &japanese}});
    EXPECT_TRUE(jaOnly["s.only"].isNone());
    // Without an English table nothing fills the gap: the lookup by name is none and the lookup by
    // index throws.
    EXPECT_THROW(jaOnly.text(2), std::out_of_range);
}
