/*
 * Tests hidKeyMatchesQuery, the search predicate over key catalogue entries, and unicodeLower, the
 * case folding it relies on. The base-catalogue table walks the matching rules, and each row's why
 * names the rule. Further cases show that catalogues for different key notations give the same key
 * different words. The last test checks unicodeLowerCodePoint against the simple lowercase mapping
 * of a Unicode data file, across every code point, and checks that unicodeLowerTable has exactly
 * as many entries as that file maps.
 */
#include "model/keygroups/hid_key_matches_query.h"
#include "model/keygroups/unicode_lower.h"
#include "model/keygroups/unicode_lower_table.h"
#include "model/keys/key_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

// why names the rule a row exercises and is printed when the row fails.
struct MatchCase {
    const char* why;
    std::int64_t code;
    const char* query;
    bool matches;
};

// find returns null for an unknown code, so the test throws instead of dereferencing it.
const HidKey& entry(const KeyNameMap& map, std::int64_t code)
{
    const HidKey* key = map.find(code);
    if (!key) {
        throw std::runtime_error("no catalogue entry " + std::to_string(code));
    }
    return *key;
}

TEST(HidKeyMatchesQuery, BaseCatalogue)
{
    // In these rows, symbols and legends match by case-folded containment and sublegends only by
    // equality. Description words match when they begin with the query. "and" and "or" are not
    // words, and a query containing a blank never matches a word. Words written in Japanese in the
    // description never match, though Japanese legends do.
    const MatchCase cases[] = {
        {"empty query matches anything", 0x07001E, "", true},
        {"symbol equal, case folded", 0x070004, "a", true},
        {"symbol equal, query upper case", 0x070029, "ESC", true},
        {"symbol contains", 0x0C00E9, "vol", true},
        {"symbol contains in the middle", 0x0C00CD, "y / p", true},
        {"sublegend equal", 0x07001E, "!", true},
        {"sublegend must be equal, not contained", 0x07002D, "_x", false},
        {"bracketed word", 0x07001E, "exc", true},
        {"second bracketed word", 0x07002F, "brac", true},
        {"bracketed part found from its first [", 0x07002F, "left", true},
        {"description word outside brackets", 0x070049, "insert", true},
        {"parenthesised word", 0x070059, "keyp", true},
        {"word after a digit run", 0x070087, "internat", true},
        {"word must start with the query", 0x0700E5, "ight", false},
        {"'and' is not a word", 0x070004, "and", false},
        {"'or' is not a word", 0x0C029D, "or", false},
        {"nothing in common", 0x070004, "zz", false},
        {"Japanese legend contains", 0x070088, "かな", true},
        {"Japanese description word never matches", 0x070087, "ろ", false},
        {"Korean legend", 0x070090, "한", true},
        {"query with a blank is no word", 0x0700E1, "left shift", false},
        {"consumer suffix", 0x0C00E2, "consumer", true},
        {"F-key symbol", 0x070068, "f13", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hidKeyMatchesQuery(entry(hidKeyNamesBase(), c.code), c.query), c.matches)
            << c.why << ": " << c.query;
    }
}

// The same search finds the GUI keys in either key notation, through different words.
TEST(HidKeyMatchesQuery, BothKeyNotations)
{
    // Under the Windows notation both "command" and "win" find these keys, while under the macOS
    // notation only "command" does.
    for (std::int64_t gui : {0x0700E3, 0x0700E7}) {
        EXPECT_TRUE(hidKeyMatchesQuery(entry(hidKeyNamesUsMacOs(), gui), "command"));
        EXPECT_TRUE(hidKeyMatchesQuery(entry(hidKeyNamesUsWindows(), gui), "command"));
        EXPECT_TRUE(hidKeyMatchesQuery(entry(hidKeyNamesUsWindows(), gui), "win"));
        EXPECT_FALSE(hidKeyMatchesQuery(entry(hidKeyNamesUsMacOs(), gui), "win"));
        // Firmware aliases (LCMD) are not part of what the matcher reads.
        EXPECT_FALSE(hidKeyMatchesQuery(entry(hidKeyNamesJisMacOs(), gui), "cmd"));
    }
    // "option" belongs to the macOS notation of this key only.
    EXPECT_TRUE(hidKeyMatchesQuery(entry(hidKeyNamesUsMacOs(), 0x0700E2), "option"));
    EXPECT_FALSE(hidKeyMatchesQuery(entry(hidKeyNamesUsWindows(), 0x0700E2), "option"));
    // JIS legends: "@" is the legend of 0x07002F, and its grave accent the sublegend.
    EXPECT_TRUE(hidKeyMatchesQuery(entry(hidKeyNamesJisMacOs(), 0x07002F), "@"));
    EXPECT_TRUE(hidKeyMatchesQuery(entry(hidKeyNamesJisMacOs(), 0x07002F), "`"));
    EXPECT_FALSE(hidKeyMatchesQuery(entry(hidKeyNamesUsWindows(), 0x07002F), "@"));
    EXPECT_TRUE(hidKeyMatchesQuery(entry(hidKeyNamesJisMacOs(), 0x070091), "英数"));
}

TEST(UnicodeLower, CasedScriptsFoldAndOthersPassThrough)
{
    // Only letters change. Blanks, digits, symbols such as × and uncased scripts pass through.
    EXPECT_EQ(unicodeLower("Left GUI"), "left gui");
    EXPECT_EQ(unicodeLower("ÄÖÜ ÀÞ ×"), "äöü àþ ×");
    EXPECT_EQ(unicodeLower("ĀĹŸ"), "āĺÿ");
    EXPECT_EQ(unicodeLower("ΑΒΓΩ Ά"), "αβγω ά");
    EXPECT_EQ(unicodeLower("ПРИВЕТ Ё"), "привет ё");
    EXPECT_EQ(unicodeLower("ＡＢＣ"), "ａｂｃ");
    EXPECT_EQ(unicodeLower("かな 한/영 ↑"), "かな 한/영 ↑");
    // Bytes that are not valid UTF-8, a lone 0xFF and a lead byte 0xC3 cut off at the end, are
    // copied unchanged while the ASCII letters around them still fold.
    EXPECT_EQ(unicodeLower(std::string("A\xFF"
                                       "B\xC3")),
        std::string("a\xFF"
                    "b\xC3"));
    // Latin Extended-B, the dotted I, Georgian, Cherokee, and the Kelvin, Ångström and Ohm signs.
    EXPECT_EQ(unicodeLower("\u01C4\u0181\u023A \u0130 \u10A0\u13A0 \u212A\u212B\u2126"),
        "\u01C6\u0253\u2C65 i \u2D00\uAB70 k\u00E5\u03C9");
}

// The mapping of every code point is the simple lower-case mapping of the Unicode data.
TEST(UnicodeLower, EveryCodePointMapsAsTheUnicodeDataSays)
{
    // KORVANE_UNICODE_DATA is a path supplied by the build. The test cannot run without the file.
    std::ifstream data(KORVANE_UNICODE_DATA);
    ASSERT_TRUE(data) << "cannot read " << KORVANE_UNICODE_DATA << " (Debian package unicode-data)";
    std::map<char32_t, char32_t> expected;
    // Each line holds semicolon-separated fields: field 0 is the code point in hex and field 13 is
    // the simple lowercase mapping, empty when there is none. getline drops empty trailing fields,
    // hence the size check.
    for (std::string line; std::getline(data, line);) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        for (std::string field; std::getline(stream, field, ';');)
            fields.push_back(field);
        const auto codePoint = [&](std::size_t field) {
            return static_cast<char32_t>(std::stoul(fields[field], nullptr, 16));
        };
        if (fields.size() > 13 && !fields[13].empty())
            expected[codePoint(0)] = codePoint(13);
    }
    // More than a thousand mappings shows a real data file was read rather than an empty one.
    ASSERT_GT(expected.size(), 1000u);
    std::size_t wrong = 0;
    // All 0x110000 code points are checked, and an unlisted code point must map to itself. Every
    // mismatch is counted, but only the first ten are printed.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const auto found = expected.find(c);
        const char32_t want = found == expected.end() ? c : found->second;
        if (unicodeLowerCodePoint(c) != want && ++wrong <= 10)
            ADD_FAILURE() << std::hex << "U+" << static_cast<std::uint32_t>(c) << " lowers to U+"
                          << static_cast<std::uint32_t>(unicodeLowerCodePoint(c)) << ", not U+"
                          << static_cast<std::uint32_t>(want);
    }
    EXPECT_EQ(wrong, 0u);
    // The table has exactly as many entries as the data file has mappings.
    EXPECT_EQ(unicodeLowerTable().size(), expected.size());
}

} // namespace
} // namespace korvane
