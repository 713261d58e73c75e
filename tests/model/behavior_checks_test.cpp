/*
 * Checks hasParameterError for each behaviour class against a product spec, with each case pairing
 * a behaviour with whether its parameters fall outside the limits. The same table runs against the
 * US and JIS profiles and must give the same results for both. A second test builds a smaller spec
 * to show that the limits move with the spec's counts.
 */
#include "model/behavior/behaviors.h"
#include "model/profile/korvane_product_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

constexpr KeyCode keyA{0x070004, 0};
// A usage that the check rejects for every key-holding behaviour below.
constexpr KeyCode unknownUsage{0x07FFFF, 0};
constexpr KeyCode emptyKey{0, 0};

// One table row: a label for failure messages, the behaviour under test and the expected result of
// hasParameterError.
struct CheckCase {
    std::string what;
    BehaviorPtr behavior;
    bool error;
};

std::vector<CheckCase> checkCases()
{
    // Boundaries come in pairs on each side of a limit. Modifier masks up to 255 pass and 256
    // fails, layer tap and macro indices 0 to 7 pass, and tap and wait times 0 to 10000 ms pass.
    // Bluetooth select and disconnect pass for profiles 0 to 4, while clear, clear all and next
    // pass whatever profile value they hold.
    std::vector<CheckCase> cases{
        {"kp A", KeyPressBehavior::of(keyA), false},
        {"kp A with all eight modifiers", KeyPressBehavior::of(keyA.withMods(255)), false},
        {"kp A with mods 256", KeyPressBehavior::of(keyA.withMods(256)), true},
        {"kp unknown usage", KeyPressBehavior::of(unknownUsage), true},
        {"kp empty key", KeyPressBehavior::of(emptyKey), true},
        {"kp colon (usage with its own modifier byte)", KeyPressBehavior::of(KeyCode(0x02070033, 0)), false},
        {"kp consumer key", KeyPressBehavior::of(KeyCode(0x0C00E9, 0)), false},
        {"kt A", KeyToggleBehavior::of(keyA), false},
        {"kt mods 256", KeyToggleBehavior::of(keyA.withMods(256)), true},
        {"kt unknown", KeyToggleBehavior::of(unknownUsage), true},
        {"sk A", StickyKeyBehavior::of(keyA), false},
        {"sk unknown", StickyKeyBehavior::of(unknownUsage), true},
        {"lt 7 A", LayerTapBehavior::of(7, keyA), false},
        {"lt 0 A", LayerTapBehavior::of(0, keyA), false},
        {"lt 8 A", LayerTapBehavior::of(8, keyA), true},
        {"lt -1 A", LayerTapBehavior::of(-1, keyA), true},
        {"lt 3 unknown key", LayerTapBehavior::of(3, unknownUsage), true},
        {"mt shift A", ModTapBehavior::of(KeyCode(0x0700E1, 0), keyA), false},
        {"mt bad hold", ModTapBehavior::of(unknownUsage, keyA), true},
        {"mt bad tap", ModTapBehavior::of(keyA, keyA.withMods(300)), true},
        {"macro 0", MacroBehavior::of(0), false},
        {"macro 7", MacroBehavior::of(7), false},
        {"macro 8", MacroBehavior::of(8), true},
        {"macro -1", MacroBehavior::of(-1), true},
        {"tap time 0", MacroTapTimeBehavior::of(0), false},
        {"tap time 10000", MacroTapTimeBehavior::of(10000), false},
        {"tap time 10001", MacroTapTimeBehavior::of(10001), true},
        {"tap time -1", MacroTapTimeBehavior::of(-1), true},
        {"wait time 10000", MacroWaitTimeBehavior::of(10000), false},
        {"wait time 10001", MacroWaitTimeBehavior::of(10001), true},
        {"wait time -1", MacroWaitTimeBehavior::of(-1), true},
        {"bt select 0", BluetoothSelectBehavior::of(0), false},
        {"bt select 4", BluetoothSelectBehavior::of(4), false},
        {"bt select 5", BluetoothSelectBehavior::of(5), true},
        {"bt select -1", BluetoothSelectBehavior::of(-1), true},
        {"bt disconnect 4", BluetoothDisconnectBehavior::of(4), false},
        {"bt disconnect 5", BluetoothDisconnectBehavior::of(5), true},
        {"bt clear whatever the profile", Behavior::create(BehaviorType::bluetooth, 0, 99), false},
        {"bt clear all", Behavior::create(BehaviorType::bluetooth, 4, 99), false},
        {"bt next", Behavior::create(BehaviorType::bluetooth, 1, -5), false},
        {"mkp mb5", Behavior::create(BehaviorType::mouseKeyPress, 16, 0), false},
        {"out ble", Behavior::create(BehaviorType::outputs, 2, 0), false},
    };
    // The four layer-switching classes share one factory signature, so one loop can cover them
    // all.
    const std::pair<const char*, BehaviorPtr (*)(std::int64_t)> layerKinds[] = {
        {"mo", [](std::int64_t l) -> BehaviorPtr { return MomentaryLayerBehavior::of(l); }},
        {"to", [](std::int64_t l) -> BehaviorPtr { return ToLayerBehavior::of(l); }},
        {"tog", [](std::int64_t l) -> BehaviorPtr { return ToggleLayerBehavior::of(l); }},
        {"sl", [](std::int64_t l) -> BehaviorPtr { return StickyLayerBehavior::of(l); }},
    };
    for (const auto& [name, make] : layerKinds) {
        // Layers 0 and 7 pass while -1, 8 and 200 fail, which covers both sides of the range and a
        // value far past it.
        for (std::int64_t layer : {-1, 0, 7, 8, 200}) {
            cases.push_back({std::string(name) + " " + std::to_string(layer), make(layer), layer < 0 || layer > 7});
        }
    }
    // Types without parameters never fail, whatever the raw parameters held.
    for (BehaviorType type : {BehaviorType::undefined, BehaviorType::backlight, BehaviorType::capsWord,
             BehaviorType::extPower, BehaviorType::graveEscape, BehaviorType::keyRepeat, BehaviorType::none,
             BehaviorType::sysReset, BehaviorType::bootloaderReset, BehaviorType::rgbUnderglow,
             BehaviorType::transparent, BehaviorType::macroTap, BehaviorType::macroPress, BehaviorType::macroRelease,
             BehaviorType::macroPauseForRelease}) {
        // Raw parameters of -1 and 1 << 30 would fail any ranged check, so passing here shows that
        // these types ignore their parameters.
        cases.push_back({toString(type), Behavior::create(type, -1, 1 << 30), false});
    }
    return cases;
}

TEST(BehaviorParameterCheck, EveryClassAgainstTheProductSpec)
{
    // Both profiles take their limits from spec(), so the table must hold for each.
    for (const KorvaneProductProfile* profile : {&usProductProfile(), &jisProductProfile()}) {
        for (const CheckCase& c : checkCases()) {
            // Stops the test on a null behaviour before the check below dereferences it.
            ASSERT_TRUE(c.behavior) << c.what;
            // Streaming the behaviour shows its fields when a case fails.
            EXPECT_EQ(c.behavior->hasParameterError(profile->spec()), c.error) << c.what << ": " << *c.behavior;
        }
    }
}

// The limits follow the spec the caller hands in.
TEST(BehaviorParameterCheck, LimitsComeFromTheSpecCounts)
{
    // In this spec layer 4 fails while 3 passes, macro 2 fails, and Bluetooth profile 3 fails
    // while 2 passes, whereas all of these pass under the product profiles.
    KorvaneSpec small = KorvaneSpec::withDerivedLists(108, 4, 2, 0, 32, 0, 3, {BehaviorType::keyPress});
    EXPECT_TRUE(ToLayerBehavior::of(4)->hasParameterError(small));
    EXPECT_FALSE(ToLayerBehavior::of(3)->hasParameterError(small));
    EXPECT_TRUE(MacroBehavior::of(2)->hasParameterError(small));
    EXPECT_TRUE(BluetoothSelectBehavior::of(3)->hasParameterError(small));
    EXPECT_FALSE(BluetoothSelectBehavior::of(2)->hasParameterError(small));
}

} // namespace
} // namespace korvane
