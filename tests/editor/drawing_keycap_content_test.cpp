/*
 * Checks keycapContentOf, which turns a behavior and a key name map into the texts a keycap draws:
 * a short label and whether to show it, a legend, a modifier marker, a tooltip and a warning flag.
 * The parameterised cases cover each behavior kind and unknown or zero key codes, using the US
 * macOS names and no spec. A fake behavior records which catalogue entries reach its description.
 * The remaining tests show that the legend follows the name map and that no parameter check runs
 * without a spec.
 */
#include "editor/drawing/keycap_content.h"
#include "model/behavior/behaviors.h"
#include "model/keys/key_catalogue.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane {
namespace {

constexpr std::int64_t keyA = 0x070004;
constexpr std::int64_t key1 = 0x07001E; // "1" with sub-legend "!"
constexpr std::int64_t keyEnter = 0x070028;
constexpr std::int64_t keyLeftShift = 0x0700E1;
// A code the catalogue has no entry for, used to see how lookups that find nothing are drawn.
constexpr std::int64_t unknownCode = 0x07FFFF;

// Expected content for one behavior; a factory builds the behavior when the test runs.
struct ContentCase {
    const char* name;
    std::function<BehaviorPtr()> behavior;
    bool showLabel;
    std::string label;
    std::string legend;
    bool hasModifier;
};

class KeycapContentOf : public ::testing::TestWithParam<ContentCase> { };

TEST_P(KeycapContentOf, LabelLegendAndMarker)
{
    const ContentCase& c = GetParam();
    const KeycapContent content = keycapContentOf(*c.behavior(), hidKeyNamesUsMacOs(), nullptr);
    EXPECT_EQ(content.showLabel, c.showLabel);
    EXPECT_EQ(content.label, c.label);
    EXPECT_EQ(content.legend, c.legend);
    EXPECT_EQ(content.hasModifier, c.hasModifier);
    // No spec is given, so no case may warn.
    EXPECT_FALSE(content.hasWarning);
}

// A key press shows no label and puts its sub-legend above the main symbol, separated by a
// newline. Two-key behaviors join their symbols with a space, and modifiers on the tapped key set
// the marker. An unknown first key blanks the whole legend, while an unknown second key drops only
// its own symbol.
INSTANTIATE_TEST_SUITE_P(Behaviors, KeycapContentOf,
    ::testing::Values(
        ContentCase{"keyPressWithSublegendShowsTwoLines", [] { return KeyPressBehavior::of({key1, 0}); }, false, "",
            "!\n1", false},
        ContentCase{"keyToggleOfTheSameKeyShowsTheSymbolOnly", [] { return KeyToggleBehavior::of({key1, 0}); }, true,
            "kt", "1", false},
        ContentCase{"modTapShowsBothSymbols",
            [] { return ModTapBehavior::of({keyLeftShift, 0}, {keyA, 0}); }, true, "mt", "Shift A", false},
        ContentCase{"layerTapShowsItsLayerAndKey", [] { return LayerTapBehavior::of(1, {keyEnter, 0}); }, true,
            "lt(1)", "Enter", false},
        ContentCase{"layerChangeHasNoLegend", [] { return MomentaryLayerBehavior::of(2); }, true, "mo(2)", "", false},
        ContentCase{"keyPressWithShiftCarriesTheMarker",
            [] { return KeyPressBehavior::of({keyA, KeyCode::leftShift}); }, false, "", "A", true},
        ContentCase{"modTapModsOnTheTapKeyCount",
            [] { return ModTapBehavior::of({keyLeftShift, 0}, {keyA, KeyCode::rightGui}); }, true, "mt", "Shift A",
            true},
        ContentCase{"keyPressOfCodeZeroIsBlank", [] { return KeyPressBehavior::of({0, 0}); }, false, "", "", false},
        ContentCase{"unknownFirstKeyBlanksTheLegend",
            [] { return ModTapBehavior::of({unknownCode, 0}, {keyA, 0}); }, true, "mt", "", false},
        ContentCase{"unknownSecondKeyLeavesTheFirstSymbol",
            [] { return ModTapBehavior::of({keyLeftShift, 0}, {unknownCode, 0}); }, true, "mt", "Shift", false},
        ContentCase{"transparentShowsItsLabel", [] { return std::make_shared<const TransparentBehavior>(); }, true,
            "▽", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the catalogue entries it is described with.
class DescribedBehavior final : public Behavior {
public:
    // Fake modTap behavior that reports an error for any spec and builds its description from
    // whatever catalogue entries it is given, writing "-" for a missing one.
    DescribedBehavior(KeyCode first, KeyCode second)
        : Behavior(BehaviorType::modTap)
        , first_(first)
        , second_(second)
    {
    }
    std::string toString() const override { return "described"; }
    std::optional<KeyCode> firstKey() const override { return first_; }
    std::optional<KeyCode> secondKey() const override { return second_; }
    bool hasParameterError(const KorvaneSpec&) const override { return true; }
    std::string description(const HidKey* firstEntry, const HidKey* secondEntry) const override
    {
        return (firstEntry ? firstEntry->description() : "-") + " / " + (secondEntry ? secondEntry->description() : "-");
    }
    std::string help() const override { return {}; }

private:
    KeyCode first_;
    KeyCode second_;
};

TEST(KeycapContent, TooltipIsTheDescriptionWithBothCatalogueEntries)
{
    // The second code is unknown, so its entry arrives null and the tooltip shows "-" in its
    // place.
    const DescribedBehavior behavior({keyLeftShift, 0}, {unknownCode, 0});
    const KeycapContent content = keycapContentOf(behavior, hidKeyNamesUsMacOs(), nullptr);
    EXPECT_EQ(content.tooltip, "Left Shift / -");
    // The label is the behavior's toString.
    EXPECT_EQ(content.label, "described");
}

TEST(KeycapContent, LegendFollowsTheKeyNameMap)
{
    // 0x0700E3 is "GUI" in the Windows names and "Command" in the macOS ones.
    const auto gui = KeyPressBehavior::of({0x0700E3, 0});
    EXPECT_EQ(keycapLegend(*gui, hidKeyNamesUsWindows()), hidKeyNamesUsWindows().find(0x0700E3)->symbol());
    EXPECT_EQ(keycapLegend(*gui, hidKeyNamesUsMacOs()), hidKeyNamesUsMacOs().find(0x0700E3)->symbol());
    // Guards the test itself: the two maps must differ for this key, or the two checks above prove
    // nothing.
    EXPECT_NE(keycapLegend(*gui, hidKeyNamesUsWindows()), keycapLegend(*gui, hidKeyNamesUsMacOs()));
}

TEST(KeycapContent, WithoutASpecNoCheckRuns)
{
    // The fake reports an error for any spec; with none it is never asked.
    const DescribedBehavior behavior({keyA, 0}, {keyA, 0});
    EXPECT_FALSE(keycapContentOf(behavior, hidKeyNamesUsMacOs(), nullptr).hasWarning);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// Shifted and unshifted presses of the same key must give different tooltips, and the tooltip must
// contain the key's catalogue description.
TEST(KeycapContent, KeyPressTooltipNamesItsKeyAndModifiers)
{
    const auto shifted = KeyPressBehavior::of({key1, KeyCode::leftShift});
    const KeycapContent content = keycapContentOf(*shifted, hidKeyNamesUsMacOs(), nullptr);
    const HidKey* entry = hidKeyNamesUsMacOs().find(key1);
    // ASSERT stops the test before a missing entry is dereferenced.
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(content.tooltip.find(entry->description()), std::string::npos) << content.tooltip;
    EXPECT_NE(content.tooltip, keycapContentOf(*KeyPressBehavior::of({key1, 0}), hidKeyNamesUsMacOs(), nullptr).tooltip);
}

} // namespace
} // namespace korvane
