/*
 * Tests how a product spec becomes a categorized key map and how that map is searched. The fixture
 * builds the map from the US profile's spec. The helpers flatten a search result back into each
 * visible behavior's toString form, so expectations read as notation strings like those kp()
 * builds. The tests cover the map's shape (categories, group names, grid cells against the picker
 * layouts) and the lookup by model number with its reuse of a build. They also cover filterKeyMap
 * under different key-name maps, the stateful FilteredKeyMap, and the two small state holders for
 * the current category and the search box.
 */
#include "support/log_capture.h"
#include "model/keyboard_error.h"
#include "model/keygroups/categorized_key_map.h"
#include "model/keygroups/current_category.h"
#include "model/keygroups/filtered_key_map.h"
#include "model/keygroups/search_text_entried.h"
#include "model/keys/key_catalogue.h"
#include "model/layout/keyboard_layouts.h"
#include "model/profile/keyboard_model.h"
#include "model/profile/korvane_product_profile.h"
#include "model/profile/korvane_spec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

using T = BehaviorType;

// gtest makes a new fixture object for each test, so map is rebuilt from the US profile's spec
// every time; most tests read it directly instead of asking by model number.
class KeyGroups : public testing::Test {
protected:
    // Runs after the fixture's constructor, so the member map below is already built before this
    // fill; tests that call categorizedKeyMapFor by model number run with the list filled.
    void SetUp() override { keyboardModelList().fill(); }
    const CategorizedKeyMap map = buildCategorizedKeyMap(usProductProfile().spec());
};

// Collects one category's group names in map order, so a whole list of names can be compared at
// once.
std::vector<std::string> groupNames(const CategorizedKeyMap& map, KeyGroupCategory category)
{
    std::vector<std::string> names;
    for (const KeyGroup& group : categoryGroups(map, category).groups) {
        names.push_back(group.name);
    }
    return names;
}

// The behaviors visible after a search, by their short notation, in map order.
std::vector<std::string> visible(const FilteredKeyMapValue& value, KeyGroupCategory category)
{
    std::vector<std::string> result;
    for (const auto& entry : value) {
        // Only the requested category counts; entries for the other categories in the filtered
        // value are skipped whole.
        if (entry.category != category) {
            continue;
        }
        for (const auto& group : entry.groups) {
            for (const auto& item : group.entries) {
                // Only items flagged visible are collected, in the map's group and entry order.
                if (item.visible) {
                    result.push_back(item.behavior->toString());
                }
            }
        }
    }
    return result;
}

// Gathers the visible plain key presses across every category in category order, so a key drawn on
// both grids appears twice, as the "@" searches below expect.
std::vector<std::string> visibleKeyPresses(const FilteredKeyMapValue& value)
{
    std::vector<std::string> result;
    for (KeyGroupCategory category : allKeyGroupCategories) {
        for (const std::string& s : visible(value, category)) {
            // rfind with a start of 0 can only match at position 0, so this is a starts-with test;
            // mouse presses such as "mkp LCLK" start with "m" and are left out.
            if (s.rfind("kp ", 0) == 0) {
                result.push_back(s);
            }
        }
    }
    return result;
}

// Builds the toString form of an unmodified key press, with the code written in decimal:
// kp(0x070029) gives "kp key:458793, mods:0x0", since 0x070029 is 458752 + 41.
std::string kp(std::int64_t code)
{
    return "kp key:" + std::to_string(code) + ", mods:0x0";
}

TEST_F(KeyGroups, CategoriesAndGroupsInOrder)
{
    // Exactly four categories, in the order allKeyGroupCategories lists them.
    ASSERT_EQ(map.size(), 4u);
    for (std::size_t i = 0; i < map.size(); ++i) {
        EXPECT_EQ(map[i].category, allKeyGroupCategories[i]);
    }
    EXPECT_EQ(groupNames(map, KeyGroupCategory::ansi), (std::vector<std::string>{"ANSI"}));
    EXPECT_EQ(groupNames(map, KeyGroupCategory::isoJis), (std::vector<std::string>{"ISO/JIS"}));
    EXPECT_EQ(groupNames(map, KeyGroupCategory::quantum),
        (std::vector<std::string>{"Advanced", "Layer_To Layer", "Layer_Toggle Layer", "Layer_Layer Tap",
            "Layer_Momentary Layer", "Media", "Language", "Display", "Mac OS", "Ext Function", "Macro"}));
    EXPECT_EQ(groupNames(map, KeyGroupCategory::device), (std::vector<std::string>{"BLUETOOTH", "OUTPUTS"}));
    const KeyCategoryCounts counts = visibleCounts(allVisible(map));
    // Everything is visible before any search: each grid counts 132 cells, placeholders included,
    // and the device count of 17 is the 14 bluetooth entries plus the 3 output entries listed in
    // the next test.
    EXPECT_EQ(counts, (KeyCategoryCounts{132, 132, 87, 17}));
}

TEST_F(KeyGroups, QuantumAndDeviceEntries)
{
    const auto& quantum = categoryGroups(map, KeyGroupCategory::quantum).groups;
    std::vector<std::string> advanced;
    // quantum[0] is the Advanced group, the first name checked in the previous test.
    for (const auto& b : quantum[0].behaviors) {
        advanced.push_back(b->toString());
    }
    EXPECT_EQ(advanced, (std::vector<std::string>{"none", "transparent", "grave_escape", "caps_word", "key_repeat", "kt key:0, mods:0x0", "mt key:0, mods:0x0 key:0, mods:0x0", "mkp LCLK", "mkp RCLK", "mkp MCLK", "mkp MB4", "mkp MB5"}));
    // quantum[3] is Layer_Layer Tap; its entry at index 7 is the layer tap for layer 7 holding the
    // empty key.
    EXPECT_EQ(quantum[3].behaviors[7]->toString(), "lt 7 key:0, mods:0x0");
    // The Ext Function group (index 9) runs from 0x070068 to 0x070073, which the catalogue tests
    // show as F13 and F24.
    EXPECT_EQ(quantum[9].behaviors.front()->toString(), kp(0x070068));
    EXPECT_EQ(quantum[9].behaviors.back()->toString(), kp(0x070073));
    EXPECT_EQ(quantum[10].behaviors[7]->toString(), "Macro:7");
    std::vector<std::string> device;
    for (const auto& group : categoryGroups(map, KeyGroupCategory::device).groups) {
        for (const auto& b : group.behaviors) {
            device.push_back(b->toString());
        }
    }
    EXPECT_EQ(device, (std::vector<std::string>{"bt CLR", "bt CLR ALL", "bt NXT", "bt PRV", "bt SEL 0", "bt SEL 1", "bt SEL 2", "bt SEL 3", "bt SEL 4", "bt DISC 0", "bt DISC 1", "bt DISC 2", "bt DISC 3", "bt DISC 4", "out TOG", "out USB", "out BLE"}));
}

// A grid cell holds a key exactly where the picker layout draws one.
TEST_F(KeyGroups, GridCellsMatchThePickerLayouts)
{
    // Each grid category is paired with the picker layout that draws it.
    const std::pair<KeyGroupCategory, const KeyboardLayout*> grids[] = {
        {KeyGroupCategory::ansi, &ansiPickerLayout()}, {KeyGroupCategory::isoJis, &isoJisPickerLayout()}};
    for (const auto& [category, layout] : grids) {
        // Each grid category has a single group holding all of its cells.
        const auto& cells = categoryGroups(map, category).groups.at(0).behaviors;
        ASSERT_EQ(cells.size(), std::size_t(keyGridRows * keyGridCols));
        std::set<int> drawn;
        for (const auto& row : layout->layout) {
            for (const auto& key : row.keys) {
                // keyIndex gives the cell a drawn key occupies, so the set ends up holding every
                // occupied cell.
                drawn.insert(layout->keyIndex(key));
            }
        }
        for (int index = 0; index < int(cells.size()); ++index) {
            // The check runs both ways: a cell holds an undefined behavior exactly when no drawn
            // key maps to it, and every other cell must be an unmodified key press of a known
            // usage.
            const bool placeholder = cells[index]->type() == T::undefined;
            EXPECT_EQ(!placeholder, drawn.contains(index)) << toString(category) << " cell " << index;
            if (!placeholder) {
                EXPECT_EQ(cells[index]->type(), T::keyPress);
                ASSERT_TRUE(cells[index]->firstKey());
                EXPECT_TRUE(isKnownKeyUsage(cells[index]->firstKey()->code())) << index;
                EXPECT_EQ(cells[index]->firstKey()->mods(), 0);
            }
        }
    }
    const auto& ansi = categoryGroups(map, KeyGroupCategory::ansi).groups[0].behaviors;
    EXPECT_EQ(ansi[0]->toString(), kp(0x070029));
    // Indices are written as row * 22 + column: row 1, column 13 holds 0x07002A on ANSI but
    // 0x070089 on ISO/JIS, so the two grids differ in that cell.
    EXPECT_EQ(ansi[1 * 22 + 13]->toString(), kp(0x07002A));
    const auto& iso = categoryGroups(map, KeyGroupCategory::isoJis).groups[0].behaviors;
    EXPECT_EQ(iso[1 * 22 + 13]->toString(), kp(0x070089));
    EXPECT_EQ(iso[5 * 22 + 15]->toString(), kp(0x070063));
}

TEST_F(KeyGroups, SpecDecidesTheOptionalEntries)
{
    // The behavior-type list here has only key press and undefined, so the Advanced group shrinks
    // to 7 entries (the US profile gives 12) and the device category has no groups at all.
    KorvaneSpec bare = KorvaneSpec::withDerivedLists(108, 8, 8, 0, 32, 0, 5, {T::keyPress, T::undefined});
    CategorizedKeyMap without = buildCategorizedKeyMap(bare);
    EXPECT_EQ(categoryGroups(without, KeyGroupCategory::quantum).groups[0].behaviors.size(), 7u);
    EXPECT_TRUE(categoryGroups(without, KeyGroupCategory::device).groups.empty());

    // With bootloader reset and outputs but no bluetooth type, the device groups become KEYBOARD
    // then OUTPUTS, and KEYBOARD starts with the reset entry.
    KorvaneSpec resets = KorvaneSpec::withDerivedLists(108, 8, 8, 0, 32, 0, 5, {T::bootloaderReset, T::outputs});
    CategorizedKeyMap with = buildCategorizedKeyMap(resets);
    EXPECT_EQ(groupNames(with, KeyGroupCategory::device), (std::vector<std::string>{"KEYBOARD", "OUTPUTS"}));
    EXPECT_EQ(categoryGroups(with, KeyGroupCategory::device).groups[0].behaviors.at(0)->type(), T::bootloaderReset);
}

TEST_F(KeyGroups, NoModelNoMap)
{
    // Model number -1 must throw a KeyboardError of the unknown-model type. FAIL is reached only
    // when nothing is thrown, and any other exception type escapes the catch and fails the test.
    try {
        categorizedKeyMapFor(-1);
        FAIL() << "no error";
    } catch (const KeyboardError& error) {
        EXPECT_EQ(error.type(), KeyboardErrorType::unknownKeyboardModel);
    }
    // Model 1 yields the same visible counts as the fixture's map built from the US profile.
    EXPECT_EQ(visibleCounts(allVisible(categorizedKeyMapFor(1))), (KeyCategoryCounts{132, 132, 87, 17}));
}

// The picker's page built ahead and the load ask for the same model's map: it is built once, and
// again only for another model. Its placeholders (key toggle, mod-tap, layer taps without a key
// yet) hold the empty key and are never looked up as keys, so building it logs nothing.
TEST_F(KeyGroups, TheMapOfOneModelIsBuiltOnceForTwoAsksAndLogsNothing)
{
    // A behavior made anew by each build (not one of the shared constants).
    const auto firstLayerTap = [](const CategorizedKeyMap& map) {
        // The raw pointer of the first layer tap identifies one build, because each build makes
        // this behavior anew; equal pointers mean the same build was handed back.
        return categoryGroups(map, KeyGroupCategory::quantum).groups[3].behaviors.front().get();
    };
    // Asking for model 2 first means the next ask, for model 1, is for another model and so builds
    // afresh, and that build runs while the log capture below is installed.
    categorizedKeyMapFor(2);
    auto& first = testsupport::LogCapture::install();
    const CategorizedKeyMap map = categorizedKeyMapFor(1);
    // gtest streams the message only when the check fails, so front() is read only when at least
    // one line was logged.
    EXPECT_TRUE(first.lines().empty()) << first.lines().front().message;

    // A second ask for model 1 hands back the build already made, while asking for model 2 gives a
    // different one.
    EXPECT_EQ(firstLayerTap(categorizedKeyMapFor(1)), firstLayerTap(map));
    EXPECT_NE(firstLayerTap(categorizedKeyMapFor(2)), firstLayerTap(map));

    // Copies the Advanced group's behavior list; its key toggle and mod-tap entries are the
    // placeholders that have no key yet.
    const auto advanced = categoryGroups(map, KeyGroupCategory::quantum).groups.front().behaviors;
    std::vector<std::string> placeholders;
    for (const auto& behavior : advanced)
        if (behavior->type() == T::keyToggle || behavior->type() == T::modTap)
            placeholders.push_back(behavior->toString());
    EXPECT_EQ(placeholders, (std::vector<std::string>{"kt key:0, mods:0x0", "mt key:0, mods:0x0 key:0, mods:0x0"}));
    const auto& layerTaps = categoryGroups(map, KeyGroupCategory::quantum).groups[3];
    ASSERT_EQ(layerTaps.name, "Layer_Layer Tap");
    // Every layer tap holds the empty key, and its layer number equals its index in the group.
    for (std::size_t layer = 0; layer < layerTaps.behaviors.size(); ++layer)
        EXPECT_EQ(layerTaps.behaviors[layer]->toString(), "lt " + std::to_string(layer) + " key:0, mods:0x0");
}

TEST_F(KeyGroups, SearchVolShowsOnlyTheVolumeKeys)
{
    // Under the macOS names, only the two volume usages stay visible among the key presses.
    const FilteredKeyMapValue found = filterKeyMap(map, "vol", hidKeyNamesUsMacOs());
    EXPECT_EQ(visibleKeyPresses(found), (std::vector<std::string>{kp(0x0C00E9), kp(0x0C00EA)}));
}

TEST_F(KeyGroups, UpperCaseOutsideAsciiFindsWhatItsLowerCaseFinds)
{
    const KeyNameMap& names = hidKeyNamesUsMacOs();
    // The Kelvin sign lowers to "k", and the dotted capital I to "i".
    const std::vector<std::pair<std::string, std::string>> cases{{"\u212A", "k"}, {"\u0130", "i"}};
    for (const auto& [query, lowered] : cases) {
        // The lowercase query's result is the reference that the uppercase query must reproduce
        // exactly.
        const KeyCategoryCounts expected = visibleCounts(filterKeyMap(map, lowered, names));
        // This guards against a vacuous pass: the lowercase query must find something, or two
        // empty results would compare equal.
        EXPECT_GT(expected[0] + expected[1] + expected[2] + expected[3], 0u) << lowered;
        EXPECT_EQ(visibleCounts(filterKeyMap(map, query, names)), expected) << lowered;
    }
}

TEST_F(KeyGroups, SearchByKeycapLabel)
{
    const KeyNameMap& names = hidKeyNamesUsWindows();
    // The "mt" label finds exactly the mod-tap placeholder in the quantum category.
    const FilteredKeyMapValue mt = filterKeyMap(map, "mt", names);
    EXPECT_EQ(visible(mt, KeyGroupCategory::quantum), (std::vector<std::string>{"mt key:0, mods:0x0 key:0, mods:0x0"}));

    // No key press is found by "kp", yet all five mouse presses are.
    const FilteredKeyMapValue kpSearch = filterKeyMap(map, "kp", names);
    EXPECT_TRUE(visibleKeyPresses(kpSearch).empty());
    EXPECT_EQ(visible(kpSearch, KeyGroupCategory::quantum),
        (std::vector<std::string>{"mkp LCLK", "mkp RCLK", "mkp MCLK", "mkp MB4", "mkp MB5"}));

    // Matching ignores case: "CAPS_" finds caps_word and no other quantum entry.
    const FilteredKeyMapValue caps = filterKeyMap(map, "CAPS_", names);
    EXPECT_EQ(visible(caps, KeyGroupCategory::quantum), (std::vector<std::string>{"caps_word"}));

    const FilteredKeyMapValue layerTaps = filterKeyMap(map, "lt(", names);
    EXPECT_EQ(visible(layerTaps, KeyGroupCategory::quantum).size(), 8u);

    // The two-word query finds the five select entries and none of the other bluetooth entries.
    const FilteredKeyMapValue bt = filterKeyMap(map, "bt sel", names);
    EXPECT_EQ(visible(bt, KeyGroupCategory::device),
        (std::vector<std::string>{"bt SEL 0", "bt SEL 1", "bt SEL 2", "bt SEL 3", "bt SEL 4"}));
}

TEST_F(KeyGroups, SearchEShowsThePlaceholders)
{
    const FilteredKeyMapValue found = filterKeyMap(map, "e", hidKeyNamesUsWindows());
    const auto ansi = visible(found, KeyGroupCategory::ansi);
    // Placeholders are counted by their "Undefined" form; 132 - 104 = 28 of them must stay visible
    // on the ANSI grid under "e".
    const auto placeholders = std::count(ansi.begin(), ansi.end(), "Undefined");
    EXPECT_EQ(placeholders, 132 - 104);
    // Real keys match "e" as well, so the ANSI count must exceed the placeholder count.
    EXPECT_GT(visibleCount(visibleCounts(found), KeyGroupCategory::ansi), std::size_t(placeholders));
}

TEST_F(KeyGroups, SearchFindsKeysByLegendAndDescriptionInBothNotations)
{
    const std::string leftGui = kp(0x0700E3);
    const std::string rightGui = kp(0x0700E7);
    // Each notation finds both GUI keys by "command": the macOS maps through their Command legend,
    // and the Windows map through the description, which names Command.
    for (const KeyNameMap* names : {&hidKeyNamesUsMacOs(), &hidKeyNamesUsWindows(), &hidKeyNamesJisMacOs()}) {
        const auto ansi = visible(filterKeyMap(map, "command", *names), KeyGroupCategory::ansi);
        EXPECT_EQ(ansi, (std::vector<std::string>{leftGui, rightGui}));
    }
    // The legend differs with the notation: "Option" on macOS, "Alt" on Windows.
    const auto option = visible(filterKeyMap(map, "option", hidKeyNamesUsMacOs()), KeyGroupCategory::ansi);
    // Both Alt usages, left then right.
    EXPECT_EQ(option, (std::vector<std::string>{kp(0x0700E2), kp(0x0700E6)}));
    EXPECT_TRUE(visible(filterKeyMap(map, "option", hidKeyNamesUsWindows()), KeyGroupCategory::ansi).empty());
    const auto alt = visible(filterKeyMap(map, "alt", hidKeyNamesUsWindows()), KeyGroupCategory::ansi);
    EXPECT_EQ(alt, (std::vector<std::string>{kp(0x0700E2), kp(0x0700E6)}));
    // A bracketed description word, on both grids.
    const FilteredKeyMapValue exc = filterKeyMap(map, "exc", hidKeyNamesUsWindows());
    // 0x07001E is found on both grids through the "[Exclamation]" word in its description.
    EXPECT_EQ(visible(exc, KeyGroupCategory::ansi), (std::vector<std::string>{kp(0x07001E)}));
    EXPECT_EQ(visible(exc, KeyGroupCategory::isoJis), (std::vector<std::string>{kp(0x07001E)}));
    // JIS legends: the at sign sits on 0x07002F there, on 0x07001F's shift on US.
    EXPECT_EQ(visibleKeyPresses(filterKeyMap(map, "@", hidKeyNamesJisMacOs())),
        (std::vector<std::string>{kp(0x07002F), kp(0x07002F)}));
    EXPECT_EQ(visibleKeyPresses(filterKeyMap(map, "@", hidKeyNamesUsMacOs())),
        (std::vector<std::string>{kp(0x07001F), kp(0x07001F)}));
    // The word "backslash" names 0x070031 on US maps; the JIS maps lack that key (and a key
    // press is never found by its "kp" label) but name their own backslash key 0x070087 so.
    EXPECT_EQ(visibleKeyPresses(filterKeyMap(map, "backslash", hidKeyNamesJisWindows())),
        (std::vector<std::string>{kp(0x070087)}));
    EXPECT_EQ(visibleKeyPresses(filterKeyMap(map, "backslash", hidKeyNamesUsWindows())),
        (std::vector<std::string>{kp(0x070031)}));
}

TEST_F(KeyGroups, FilterStateStartsUnfilteredAndClearingRestoresEverything)
{
    // A fresh filter shows every entry before any search.
    FilteredKeyMap filter(map);
    EXPECT_EQ(filter.counts(), (KeyCategoryCounts{132, 132, 87, 17}));
    filter.search("vol", hidKeyNamesUsMacOs());
    // "vol" leaves just the two volume keys, both in the quantum category.
    EXPECT_EQ(filter.counts(), (KeyCategoryCounts{0, 0, 2, 0}));
    filter.search("layer", hidKeyNamesUsMacOs());
    EXPECT_EQ(visibleCount(filter.counts(), KeyGroupCategory::quantum), 0u);
    // The key-name map of the moment decides: "option" names the Alt keys on macOS only.
    filter.search("option", hidKeyNamesUsWindows());
    EXPECT_EQ(filter.counts(), (KeyCategoryCounts{0, 0, 0, 0}));
    filter.search("option", hidKeyNamesUsMacOs());
    // Each search starts from the whole map, not from the previous result: the macOS "option"
    // search finds both Alt keys on each grid right after the Windows search found none.
    EXPECT_EQ(filter.counts(), (KeyCategoryCounts{2, 2, 0, 0}));
    filter.search("", hidKeyNamesUsMacOs());
    // The empty query shows everything again.
    EXPECT_EQ(filter.counts(), (KeyCategoryCounts{132, 132, 87, 17}));
}

TEST(CurrentCategory, StartsOnTheModelsOwnGrid)
{
    // The US model opens on the ANSI grid and JIS on ISO/JIS; set then replaces the category
    // whatever the model.
    EXPECT_EQ(defaultCategoryFor(KorvaneModelType::us), KeyGroupCategory::ansi);
    EXPECT_EQ(defaultCategoryFor(KorvaneModelType::jis), KeyGroupCategory::isoJis);
    CurrentCategory current(KorvaneModelType::jis);
    EXPECT_EQ(current.state(), KeyGroupCategory::isoJis);
    current.set(KeyGroupCategory::device);
    EXPECT_EQ(current.state(), KeyGroupCategory::device);
    EXPECT_EQ(toString(KeyGroupCategory::isoJis), "KeyGroupCategory.isoJis");
}

TEST(SearchTextEntried, StartsEmptyAndFollowsTheBox)
{
    // Holds whether the search box has text: false at the start, then whatever set last gave.
    SearchTextEntried entered;
    EXPECT_FALSE(entered.state());
    entered.set(true);
    EXPECT_TRUE(entered.state());
    entered.set(false);
    EXPECT_FALSE(entered.state());
}

} // namespace
} // namespace korvane
