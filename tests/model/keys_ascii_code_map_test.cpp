/*
 * Checks the character-to-key tables used to type text on the US and JIS layouts. Each entry packs
 * its modifiers in the byte above a 24-bit usage, and the tests read that split back. The last
 * test joins each table with the matching key-name map and checks every character against the
 * legend of its key.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/keys/ascii_code_map.h"
#include "model/keys/key_catalogue.h"

using namespace korvane;

namespace {
// The shift modifier as it sits in an entry: 0x02 moved up 24 bits, which is how the mods are read
// back below.
constexpr std::int64_t kShift = 0x02000000;
}

TEST(KeysAsciiCodeMap, CoversLineFeedAndPrintableAsciiOnly)
{
    for (const AsciiCodeMap* map : {&asciiCodeMapUs(), &asciiCodeMapJis()}) {
        // 96 entries: the 95 printable characters from 32 to 126 plus the line feed, while tab,
        // carriage return, delete and non-ASCII characters are absent.
        EXPECT_EQ(map->size(), 96u);
        EXPECT_EQ(map->entries().size(), 96u);
        EXPECT_TRUE(map->find(U'\n').has_value());
        for (char32_t c = 32; c <= 126; ++c)
            EXPECT_TRUE(map->find(c).has_value()) << static_cast<int>(c);
        for (char32_t c : {U'\t', U'\r', U'\0', char32_t(127), U'é', U'あ', char32_t(0x10FFFF)})
            EXPECT_FALSE(map->find(c).has_value()) << static_cast<int>(c);
    }
}

TEST(KeysAsciiCodeMap, HelloTypesTheSameOnBothLayouts)
{
    // Only the capital H needs shift, and the letters sit on the same usages on both layouts.
    const std::int64_t expected[] = {kShift | 0x07000B, 0x070008, 0x07000F, 0x07000F, 0x070012};
    const std::u32string hello = U"Hello";
    for (const AsciiCodeMap* map : {&asciiCodeMapUs(), &asciiCodeMapJis()}) {
        for (std::size_t i = 0; i < hello.size(); ++i)
            EXPECT_EQ(map->find(hello[i]), expected[i]) << i;
    }
}

TEST(KeysAsciiCodeMap, LayoutsDifferExactlyWhereTheirLegendsDo)
{
    EXPECT_EQ(asciiCodeMapUs().find(U'@'), kShift | 0x07001F);
    EXPECT_EQ(asciiCodeMapJis().find(U'@'), 0x07002F);
    std::set<char32_t> differing;
    for (const auto& [c, key] : asciiCodeMapUs().entries()) {
        if (asciiCodeMapJis().find(c) != key)
            differing.insert(c);
    }
    // The exact set of characters whose key or modifier differs between US and JIS.
    const std::u32string expected = U"\"&'()*+:=@[\\]^_`{|}~";
    EXPECT_EQ(differing, std::set<char32_t>(expected.begin(), expected.end()));
}

// Each character must sit on a key whose legend shows it: the symbol when typed
// unshifted, the sublegend when shifted. Catches a wrong usage or modifier in either table.
TEST(KeysAsciiCodeMap, EveryCharacterMatchesTheLegendOfItsKey)
{
    struct Layout {
        const char* name;
        const AsciiCodeMap& chars;
        const KeyNameMap& keys;
    };
    const Layout layouts[] = {
        {"US", asciiCodeMapUs(), hidKeyNamesUsWindows()},
        {"JIS", asciiCodeMapJis(), hidKeyNamesJisWindows()},
    };
    for (const auto& layout : layouts) {
        for (const auto& [c, value] : layout.chars.entries()) {
            // The bits above 24 hold the modifiers and the low 24 bits the usage.
            const std::int64_t mods = value >> 24;
            const std::int64_t usage = value & 0xFFFFFF;
            ASSERT_TRUE(mods == 0 || mods == 0x02) << layout.name << " " << static_cast<int>(c);
            const HidKey* key = layout.keys.find(usage);
            ASSERT_NE(key, nullptr) << layout.name << " " << static_cast<int>(c);
            // Line feed and space must still map to a known key, but their legends are not
            // compared.
            if (c == U'\n' || c == U' ')
                continue;
            std::string text(1, static_cast<char>(c));
            // Letter keys show the capital, so a lowercase letter is compared as its capital.
            if (c >= U'a' && c <= U'z')
                text = std::string(1, static_cast<char>(c - U'a' + U'A'));
            // The JIS yen key types the backslash.
            if (std::string(layout.name) == "JIS" && c == U'\\') {
                EXPECT_EQ(key->symbol(), "¥");
                continue;
            }
            // Shifted capitals are still checked against the symbol; every other shifted character
            // must be the key's sublegend.
            if (mods == 0x02 && !(c >= U'A' && c <= U'Z'))
                EXPECT_EQ(key->sublegend(), text) << layout.name << " " << text;
            else
                EXPECT_EQ(key->symbol(), text) << layout.name << " " << text;
        }
    }
}
