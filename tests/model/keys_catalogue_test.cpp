/*
 * Checks the catalogue of key names: the base map and the four notation variants derived from it.
 * The base tests fix its size, uniqueness, order and naming rules. The parameterized tests compare
 * each variant with the base code by code, using the changed and removed sets below. The rest
 * cover specific legends and the map's own rules on replacing entries and on copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "model/keys/key_catalogue.h"

using namespace korvane;

namespace {

// Codes in the map's iteration order, which the order checks compare.
std::vector<std::int64_t> codesOf(const KeyNameMap& map)
{
    std::vector<std::int64_t> codes;
    for (const auto& key : map)
        codes.push_back(key.code());
    return codes;
}

// Variants relabel keys; the firmware names stay those of the base key.
bool namesAreBaseNames(const HidKey& key, const HidKey& base)
{
    return std::all_of(key.zmkNames().begin(), key.zmkNames().end(), [&](const std::string& name) {
        return std::find(base.zmkNames().begin(), base.zmkNames().end(), name) != base.zmkNames().end();
    });
}

// Codes whose entries a macOS variant changes.
const std::set<std::int64_t> kMacOsChanged = {0x0700E2, 0x0700E6, 0x0700E3, 0x0700E7, 0x0C029D};
// Codes the JIS variants change; the JIS macOS variant also carries the macOS changes and its own.
const std::set<std::int64_t> kJisChanged = {0x07001F, 0x070023, 0x070024, 0x070025, 0x070026, 0x070027,
    0x070035, 0x07002D, 0x07002E, 0x07002F, 0x070030, 0x070032, 0x070033, 0x070034, 0x070087, 0x070089};
const std::set<std::int64_t> kJisMacOsChanged = {0x070091, 0x070090};
// Codes both JIS variants drop, the colon among them, leaving 142 keys.
const std::set<std::int64_t> kJisRemoved = {0x070031, 0x02070033};

std::set<std::int64_t> unite(std::initializer_list<std::set<std::int64_t>> sets)
{
    std::set<std::int64_t> all;
    for (const auto& s : sets)
        all.insert(s.begin(), s.end());
    return all;
}

} // namespace

TEST(KeysCatalogue, BaseHoldsEveryKeyOnceUnderItsOwnCode)
{
    const auto& base = hidKeyNamesBase();
    ASSERT_EQ(base.size(), 144u);
    std::set<std::int64_t> seen;
    for (const auto& key : base) {
        // insert() reports false for a code already seen, so a duplicate fails here.
        EXPECT_TRUE(seen.insert(key.code()).second) << key.toString();
        ASSERT_NE(base.find(key.code()), nullptr);
        // find must return the stored entry itself, not an equal copy.
        EXPECT_EQ(base.find(key.code()), &key);
        EXPECT_FALSE(key.symbol().empty()) << key.code();
        EXPECT_FALSE(key.description().empty()) << key.code();
        EXPECT_FALSE(key.zmkNames().empty()) << key.code();
    }
    // Code 0 is not a key, nor is 0x070003; 0x070004, the letter A, is known.
    EXPECT_EQ(base.find(0), nullptr);
    EXPECT_FALSE(isKnownKeyUsage(0));
    EXPECT_FALSE(isKnownKeyUsage(0x070003));
    EXPECT_TRUE(isKnownKeyUsage(0x070004));
}

TEST(KeysCatalogue, BaseOrderAndPositions)
{
    const auto& keys = hidKeyNamesBase().entries();
    struct Case {
        std::size_t position; // 1-based, as the catalogue is numbered
        std::int64_t code;
        const char* symbol;
    };
    const Case cases[] = {
        {1, 0x070004, "A"},
        {26, 0x07001D, "Z"},
        {27, 0x07001E, "1"},
        {36, 0x070027, "0"},
        {37, 0x07002E, "="},
        {41, 0x070033, ";"},
        {42, 0x02070033, ":"},
        {50, 0x070029, "Esc"},
        {75, 0x070047, "Scroll Lock"},
        {76, 0x07003A, "F1"},
        {87, 0x070045, "F12"},
        {88, 0x070068, "F13"},
        {99, 0x070073, "F24"},
        {100, 0x070087, "\\"},
        {112, 0x070053, "Num Lock"},
        {129, 0x0C00E9, "VolUp"},
        {144, 0x0C029D, "Next Keyboard Layout"},
    };
    for (const auto& c : cases) {
        // at(position - 1) turns the 1-based position into an index and throws if the map is
        // shorter.
        const auto& key = keys.at(c.position - 1);
        EXPECT_EQ(key.code(), c.code) << "position " << c.position;
        EXPECT_EQ(key.symbol(), c.symbol) << "position " << c.position;
    }
}

TEST(KeysCatalogue, LettersAndFunctionKeysFollowTheirRule)
{
    const auto& base = hidKeyNamesBase();
    for (int i = 0; i < 26; ++i) {
        const HidKey* key = base.find(0x070004 + i);
        ASSERT_NE(key, nullptr);
        std::string capital(1, static_cast<char>('A' + i));
        std::string small(1, static_cast<char>('a' + i));
        EXPECT_EQ(key->symbol(), capital);
        EXPECT_FALSE(key->sublegend().has_value());
        EXPECT_EQ(std::vector<std::string>(key->zmkNames().begin(), key->zmkNames().end()),
            std::vector<std::string>{capital});
        // The description pairs lowercase and capital, for example "a and A".
        EXPECT_EQ(key->description(), small + " and " + capital);
    }
    for (int n = 1; n <= 24; ++n) {
        // F1 to F12 start at 0x07003A and F13 to F24 at 0x070068: n = 12 gives 0x070045 and n = 24
        // gives 0x070073.
        std::int64_t code = n <= 12 ? 0x07003A + n - 1 : 0x070068 + n - 13;
        const HidKey* key = base.find(code);
        ASSERT_NE(key, nullptr) << n;
        std::string name = "F" + std::to_string(n);
        EXPECT_EQ(key->symbol(), name);
        EXPECT_EQ(key->description(), name);
        ASSERT_EQ(key->zmkNames().size(), 1u);
        EXPECT_EQ(key->zmkNames()[0], name);
    }
}

TEST(KeysCatalogue, OnlyTheColonCarriesAModifier)
{
    std::vector<std::int64_t> withMods;
    for (const auto& key : hidKeyNamesBase()) {
        // A nonzero top byte means a modifier is part of the code; every other code must have page
        // 0x07 or 0x0C above bit 16.
        if (key.code() & 0xFF000000)
            withMods.push_back(key.code());
        else
            EXPECT_TRUE((key.code() >> 16) == 0x07 || (key.code() >> 16) == 0x0C) << key.code();
    }
    EXPECT_EQ(withMods, std::vector<std::int64_t>{0x02070033});
}

// One variant: its accessor, the codes whose entry differs from the base, and the codes it omits.
struct VariantCase {
    const char* name;
    const KeyNameMap& (*map)();
    std::set<std::int64_t> changed;
    std::set<std::int64_t> removed;
};

class KeysVariant : public ::testing::TestWithParam<VariantCase> { };

TEST_P(KeysVariant, KeepsBaseOrderWithoutGaps)
{
    const auto& variant = GetParam().map();
    std::vector<std::int64_t> expected;
    for (auto code : codesOf(hidKeyNamesBase())) {
        // The base order with the removed codes dropped must be exactly the variant's order, so
        // nothing is reordered and no gap is left.
        if (!GetParam().removed.contains(code))
            expected.push_back(code);
    }
    EXPECT_EQ(codesOf(variant), expected);
    // 144 minus the removed count, which gives 142 for the JIS variants.
    EXPECT_EQ(variant.size(), 144u - GetParam().removed.size());
    for (auto code : GetParam().removed)
        EXPECT_EQ(variant.find(code), nullptr);
}

TEST_P(KeysVariant, AgreesWithBaseExceptWhereReplaced)
{
    const auto& variant = GetParam().map();
    std::set<std::int64_t> differing;
    for (const auto& key : variant) {
        const HidKey* base = hidKeyNamesBase().find(key.code());
        ASSERT_NE(base, nullptr) << "variant adds " << key.code();
        // The differing codes must match the changed set exactly, neither more nor fewer.
        if (!(key == *base))
            differing.insert(key.code());
        EXPECT_TRUE(namesAreBaseNames(key, *base)) << "names not of the base key: " << key.toString();
    }
    EXPECT_EQ(differing, GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(All, KeysVariant,
    ::testing::Values(VariantCase{"UsWindows", &hidKeyNamesUsWindows, {}, {}},
        VariantCase{"UsMacOs", &hidKeyNamesUsMacOs, kMacOsChanged, {}},
        VariantCase{"JisWindows", &hidKeyNamesJisWindows, kJisChanged, kJisRemoved},
        VariantCase{"JisMacOs", &hidKeyNamesJisMacOs, unite({kMacOsChanged, kJisChanged, kJisMacOsChanged}),
            kJisRemoved}),
    [](const auto& info) { return info.param.name; });

TEST(KeysCatalogue, UsWindowsIsTheBase)
{
    // The same object, not an equal copy.
    EXPECT_EQ(&hidKeyNamesUsWindows(), &hidKeyNamesBase());
}

TEST(KeysCatalogue, VariantLegends)
{
    struct Case {
        const char* variant;
        const KeyNameMap& map;
        std::int64_t code;
        const char* symbol;
        const char* sublegend; // null: none
        const char* description;
    };
    const Case cases[] = {
        {"UsWindows", hidKeyNamesUsWindows(), 0x0700E3, "GUI", nullptr, "Left GUI (Windows / Command / Meta)"},
        {"UsMacOs", hidKeyNamesUsMacOs(), 0x0700E3, "Command", nullptr, "Left Command"},
        {"UsMacOs", hidKeyNamesUsMacOs(), 0x0700E6, "Option", nullptr, "Right Option"},
        {"UsMacOs", hidKeyNamesUsMacOs(), 0x0C029D, "Globe", nullptr, "Globe"},
        {"UsMacOs", hidKeyNamesUsMacOs(), 0x070090, "한/영", nullptr, "한/영 (Language 1)"},
        {"JisWindows", hidKeyNamesJisWindows(), 0x070090, "한/영", nullptr, "한/영 (Language 1)"},
        {"JisWindows", hidKeyNamesJisWindows(), 0x0700E3, "GUI", nullptr, "Left GUI (Windows / Command / Meta)"},
        {"JisWindows", hidKeyNamesJisWindows(), 0x07002F, "@", "`", "@ [At Sign] and ` [Grave Accent]"},
        {"JisWindows", hidKeyNamesJisWindows(), 0x070027, "0", nullptr, "0"},
        {"JisWindows", hidKeyNamesJisWindows(), 0x070089, "¥", "|", "¥ [Yen] and | [Pipe] (International 3)"},
        {"JisMacOs", hidKeyNamesJisMacOs(), 0x070090, "かな", nullptr, "かな"},
        {"JisMacOs", hidKeyNamesJisMacOs(), 0x070091, "英数", nullptr, "英数"},
        {"JisMacOs", hidKeyNamesJisMacOs(), 0x07002F, "@", "`", "@ [At Sign] and ` [Grave Accent]"},
        {"JisMacOs", hidKeyNamesJisMacOs(), 0x0700E2, "Option", nullptr, "Left Option"},
    };
    for (const auto& c : cases) {
        const HidKey* key = c.map.find(c.code);
        ASSERT_NE(key, nullptr) << c.variant << " " << c.code;
        EXPECT_EQ(key->symbol(), c.symbol) << c.variant << " " << c.code;
        EXPECT_EQ(key->sublegend(), c.sublegend ? std::optional<std::string>(c.sublegend) : std::nullopt)
            << c.variant << " " << c.code;
        EXPECT_EQ(key->description(), c.description) << c.variant << " " << c.code;
    }
}

TEST(KeysCatalogue, MacOsKeepsTheGuiNames)
{
    const HidKey* mac = hidKeyNamesUsMacOs().find(0x0700E3);
    const HidKey* base = hidKeyNamesBase().find(0x0700E3);
    ASSERT_TRUE(mac && base);
    EXPECT_TRUE(std::equal(mac->zmkNames().begin(), mac->zmkNames().end(), base->zmkNames().begin(),
        base->zmkNames().end()));
}

TEST(KeysCatalogue, VariantsNeverAddKeys)
{
    // withReplaced must not bring in a code the map lacks, and the constructor rejects two entries
    // with one code; both cases throw logic_error.
    const KeyNameMap small(std::vector<HidKey>{HidKey(1, "a", std::nullopt, {"A"}, "a")});
    EXPECT_THROW(small.withReplaced({HidKey(2, "b", std::nullopt, {"B"}, "b")}), std::logic_error);
    EXPECT_THROW(KeyNameMap(std::vector<HidKey>{HidKey(1, "a", std::nullopt, {}, ""), HidKey(1, "b", std::nullopt, {}, "")}),
        std::logic_error);
}

TEST(KeysCatalogue, CopiesLeaveTheSharedMapsAlone)
{
    // The copy is separate: removing A from it leaves the shared JIS macOS map at 142 keys.
    KeyNameMap copy = hidKeyNamesJisMacOs();
    copy = copy.without({0x070004});
    EXPECT_EQ(copy.size(), 141u);
    EXPECT_EQ(hidKeyNamesJisMacOs().size(), 142u);
    EXPECT_NE(hidKeyNamesJisMacOs().find(0x070004), nullptr);
    EXPECT_EQ(copy.find(0x070004), nullptr);
    EXPECT_NE(copy.find(0x070005), nullptr);
}
