/*
 * Tests behaviour classes as values: equality and hashing by class and fields, shared instances
 * for classes without fields, decoding from raw records and command codes, and copies that change
 * one field. The with-methods tested here return a copy with one field replaced and leave the
 * receiver unchanged. The KeyCode tests show how a usage and a modifier byte pack into one
 * integer. They also show that fromValue logs an error and falls back to the empty key for values
 * outside the catalogue.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "support/log_capture.h"
#include "model/behavior/behaviors.h"

using namespace korvane;

namespace {
const KeyCode kA(0x070004, 0);
// Differs from kA only in its modifier byte.
const KeyCode kShiftA(0x070004, KeyCode::leftShift);
const KeyCode kB(0x070005, 0);
} // namespace

TEST(BehaviorClasses, EqualityIsClassAndFields)
{
    struct Case {
        BehaviorPtr a;
        BehaviorPtr b;
        bool equal;
    };
    // Two behaviours are equal only when they are of the same class and their fields match. The
    // same key under key press, toggle and sticky key gives three different behaviours, and
    // swapping mod tap's hold and tap keys breaks equality. A separately made NoneBehavior equals
    // the shared instance, and fromRaw of {0, 0, 0, 0} equals UndefinedBehavior.
    const Case cases[] = {
        {KeyPressBehavior::of(kA), KeyPressBehavior::of(kA), true},
        {KeyPressBehavior::of(kA), KeyPressBehavior::of(kShiftA), false},
        {KeyPressBehavior::of(kA), KeyToggleBehavior::of(kA), false},
        {KeyToggleBehavior::of(kA), StickyKeyBehavior::of(kA), false},
        // The colon entry and the shifted semicolon pack alike but are different keys.
        {KeyPressBehavior::of(KeyCode(0x02070033, 0)), KeyPressBehavior::of(KeyCode(0x070033, 2)), false},
        {ModTapBehavior::of(kA, kB), ModTapBehavior::of(kA, kB), true},
        {ModTapBehavior::of(kA, kB), ModTapBehavior::of(kB, kA), false},
        {LayerTapBehavior::of(1, kA), LayerTapBehavior::of(1, kA), true},
        {LayerTapBehavior::of(1, kA), LayerTapBehavior::of(2, kA), false},
        {MomentaryLayerBehavior::of(1), ToLayerBehavior::of(1), false},
        {ToggleLayerBehavior::of(3), ToggleLayerBehavior::of(3), true},
        {MacroTapTimeBehavior::of(30), MacroWaitTimeBehavior::of(30), false},
        {MacroBehavior::of(2), MacroBehavior::of(2), true},
        {BluetoothSelectBehavior::of(1), BluetoothSelectBehavior::of(1), true},
        {BluetoothSelectBehavior::of(1), BluetoothDisconnectBehavior::of(1), false},
        {BluetoothSelectBehavior::of(1), BluetoothSelectBehavior::of(2), false},
        {BluetoothClearBehavior::instance(), BluetoothClearAllBehavior::instance(), false},
        {MouseKeyPressBehavior::of(MouseEmulationCommand::mb4), MouseKeyPressBehavior::of(MouseEmulationCommand::mb4), true},
        {OutputsBehavior::of(OutputsCommand::usb), OutputsBehavior::of(OutputsCommand::ble), false},
        {NoneBehavior::instance(), std::make_shared<const NoneBehavior>(), true},
        {NoneBehavior::instance(), TransparentBehavior::instance(), false},
        {UndefinedBehavior::instance(), Behavior::fromRaw({0, 0, 0, 0}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a->toString() + " vs " + c.b->toString());
        EXPECT_EQ(*c.a == *c.b, c.equal);
        // sameBehavior compares the pointed-to objects, so it must agree with operator== on them.
        EXPECT_EQ(sameBehavior(c.a, c.b), c.equal);
        // Only equal pairs are checked for hash, because unequal behaviours may still share a
        // hash.
        if (c.equal) {
            EXPECT_EQ(c.a->hash(), c.b->hash());
        }
    }
    // Two null pointers count as the same, while null and a behaviour do not.
    EXPECT_TRUE(sameBehavior(nullptr, nullptr));
    EXPECT_FALSE(sameBehavior(NoneBehavior::instance(), nullptr));
}

TEST(BehaviorClasses, HashSetsFindBehaviorsByValue)
{
    // BehaviorPtrHash and BehaviorPtrEqual make the set compare pointed-to values rather than
    // addresses, so the second insert of key press A is a duplicate.
    std::unordered_set<BehaviorPtr, BehaviorPtrHash, BehaviorPtrEqual> set;
    set.insert(KeyPressBehavior::of(kA));
    set.insert(KeyPressBehavior::of(kA));
    set.insert(KeyPressBehavior::of(kShiftA));
    set.insert(KeyToggleBehavior::of(kA));
    // The three left are key press A, key press Shift+A and key toggle A.
    EXPECT_EQ(set.size(), 3u);
    // A behaviour decoded from a raw record holding the packed value 0x02070004 is found, though
    // it is a different object.
    EXPECT_TRUE(set.contains(Behavior::fromRaw({6, 0, 0x02070004, 0})));
}

TEST(BehaviorClasses, FieldLessBehaviorsAreSharedConstants)
{
    // EXPECT_EQ on shared pointers compares addresses, so these checks require decoding to return
    // the one shared instance rather than a new equal object. Transparent ignores its raw
    // parameters, and unknown type 99 decodes as undefined.
    EXPECT_EQ(Behavior::fromRaw({23, 0, 4, 5}), TransparentBehavior::instance());
    EXPECT_EQ(Behavior::fromRaw({0, 0, 0, 0}), UndefinedBehavior::instance());
    EXPECT_EQ(Behavior::fromRaw({99, 0, 0, 0}), UndefinedBehavior::instance());
    EXPECT_EQ(Behavior::fromRaw({1, 0, 0, 0}), BacklightBehavior::instance());
    // Clear all ignores the profile argument, and fromCode also accepts the command alone.
    EXPECT_EQ(BluetoothBehavior::fromCode(4, 3), BluetoothClearAllBehavior::instance());
    EXPECT_EQ(BluetoothBehavior::fromCode(0), BluetoothClearBehavior::instance());
    // The default bluetooth behaviour is the clear command.
    EXPECT_EQ(defaultBehavior(BehaviorType::bluetooth), BluetoothClearBehavior::instance());
    EXPECT_EQ(defaultBehavior(BehaviorType::none), NoneBehavior::instance());
}

TEST(BehaviorClasses, FromCodeGivesUndefinedForUnknownCommands)
{
    // Command codes without a class give UndefinedBehavior rather than a null pointer.
    EXPECT_EQ(BluetoothBehavior::fromCode(9, 1), UndefinedBehavior::instance());
    EXPECT_EQ(MouseKeyPressBehavior::fromCode(3), UndefinedBehavior::instance());
    EXPECT_EQ(OutputsBehavior::fromCode(-1), UndefinedBehavior::instance());

    // Known codes produce the specific subclass with the profile copied in.
    auto select = std::dynamic_pointer_cast<const BluetoothSelectBehavior>(BluetoothBehavior::fromCode(3, 4));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->profile(), 4);
    EXPECT_EQ(select->command(), BluetoothCommand::select);
    auto disconnect = std::dynamic_pointer_cast<const BluetoothDisconnectBehavior>(BluetoothBehavior::fromCode(5));
    ASSERT_NE(disconnect, nullptr);
    // A disconnect made from the command alone has profile 0.
    EXPECT_EQ(disconnect->profile(), 0);
    auto mb5 = std::dynamic_pointer_cast<const MouseKeyPressBehavior>(MouseKeyPressBehavior::fromCode(16));
    ASSERT_NE(mb5, nullptr);
    EXPECT_EQ(mb5->command(), MouseEmulationCommand::mb5);
}

TEST(BehaviorClasses, FirstAndSecondKey)
{
    struct Case {
        BehaviorPtr behavior;
        std::optional<KeyCode> first;
        std::optional<KeyCode> second;
    };
    const Case cases[] = {
        {KeyPressBehavior::of(kShiftA), kShiftA, std::nullopt},
        {KeyToggleBehavior::of(kA), kA, std::nullopt},
        {StickyKeyBehavior::of(kB), kB, std::nullopt},
        {LayerTapBehavior::of(3, kB), kB, std::nullopt},
        {ModTapBehavior::of(kShiftA, kB), kShiftA, kB},
        {MomentaryLayerBehavior::of(1), std::nullopt, std::nullopt},
        {MacroBehavior::of(1), std::nullopt, std::nullopt},
        {BluetoothSelectBehavior::of(1), std::nullopt, std::nullopt},
        {MouseKeyPressBehavior::of(MouseEmulationCommand::leftClick), std::nullopt, std::nullopt},
        {TransparentBehavior::instance(), std::nullopt, std::nullopt},
        {UndefinedBehavior::instance(), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behavior->toString());
        EXPECT_EQ(c.behavior->firstKey(), c.first);
        EXPECT_EQ(c.behavior->secondKey(), c.second);
    }
}

TEST(BehaviorClasses, CopiesReplaceOneFieldAndLeaveTheOriginal)
{
    // withLayer and withKey each change one field; the asserts below confirm that layerTap itself
    // still holds layer 2 and key A.
    auto layerTap = LayerTapBehavior::of(2, kA);
    auto moved = layerTap->withLayer(5);
    auto rekeyed = layerTap->withKey(kB);
    EXPECT_EQ(layerTap->layer(), 2);
    EXPECT_EQ(moved->layer(), 5);
    EXPECT_EQ(moved->key(), kA);
    EXPECT_EQ(rekeyed->layer(), 2);
    EXPECT_EQ(rekeyed->key(), kB);

    auto modTap = ModTapBehavior::of(kA, kB);
    // withMod replaces the hold key and withTap replaces the tap key.
    EXPECT_EQ(*modTap->withMod(kShiftA), *ModTapBehavior::of(kShiftA, kB));
    EXPECT_EQ(*modTap->withTap(kA), *ModTapBehavior::of(kA, kA));
    EXPECT_EQ(*KeyPressBehavior::of(kA)->withKey(kShiftA), *KeyPressBehavior::of(kShiftA));
    EXPECT_EQ(MacroBehavior::of(1)->withMacroIndex(6)->macroIndex(), 6);
    EXPECT_EQ(MacroWaitTimeBehavior::of(15)->withMs(40)->ms(), 40);
    EXPECT_EQ(BluetoothDisconnectBehavior::of(1)->withProfile(3)->profile(), 3);
    EXPECT_EQ(OutputsBehavior::of(OutputsCommand::usb)->withCommand(OutputsCommand::ble)->command(), OutputsCommand::ble);
    EXPECT_EQ(ToggleLayerBehavior::of(1)->withLayer(7)->toString(), "tog 7");
}

TEST(BehaviorClasses, LayerTapEncodesLayerThenKey)
{
    auto layerTap = LayerTapBehavior::of(2, kA);
    EXPECT_EQ(layerTap->toString(), "lt 2 key:458756, mods:0x0");
    // In the raw record the layer, 2, comes before the key's packed value, 0x070004.
    EXPECT_EQ(behaviorRawFromBehavior(*layerTap), BehaviorRaw(9, 0, 2, 0x070004));
}

TEST(KeysKeyCode, PackingAndStringForm)
{
    struct Case {
        KeyCode key;
        std::int64_t value;
        const char* text;
    };
    // value places the modifier byte above the usage, so 0x070004 with mods 0xA0 becomes
    // 0xA0070004. toString prints the usage in decimal (0x070004 as 458756) and the mask in
    // unpadded lower-case hex.
    const Case cases[] = {
        {KeyCode(), 0, "key:0, mods:0x0"},
        {KeyCode(0x070004, 0x02), 0x02070004, "key:458756, mods:0x2"},
        {KeyCode(0x070004, 0xA0), 0xA0070004, "key:458756, mods:0xa0"},
        {KeyCode(0x0C00E9, 0xFF), 0xFF0C00E9, "key:786665, mods:0xff"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.key.value(), c.value) << c.text;
        EXPECT_EQ(c.key.toString(), c.text);
    }
    // withCode keeps the modifiers and withMods keeps the usage.
    EXPECT_EQ(KeyCode(0x070004, 2).withCode(0x070005), KeyCode(0x070005, 2));
    EXPECT_EQ(KeyCode(0x070004, 2).withMods(0), kA);
    EXPECT_NE(kA, kShiftA);
    // Equal KeyCodes hash alike, and KeyCode(0x070004, 2) is kShiftA.
    EXPECT_EQ(std::hash<KeyCode>{}(KeyCode(0x070004, 2)), std::hash<KeyCode>{}(kShiftA));
}

TEST(KeysKeyCode, FromValueKnowsTheCatalogueUsagesOnly)
{
    // Captures log output from this point so the test can count error lines.
    auto& log = testsupport::LogCapture::install();
    EXPECT_EQ(KeyCode::fromValue(0x02070004), kShiftA);
    EXPECT_EQ(KeyCode::fromValue(0x0C029D), KeyCode(0x0C029D, 0));
    // The colon entry reads as the shifted semicolon.
    EXPECT_EQ(KeyCode::fromValue(0x02070033), KeyCode(0x070033, 2));
    // Catalogue values decode without logging anything.
    EXPECT_TRUE(log.lines().empty());

    // A usage outside the catalogue, a value wider than 32 bits and a negative value each decode
    // to the empty KeyCode and log one error.
    EXPECT_EQ(KeyCode::fromValue(0x0D0004), KeyCode());
    EXPECT_EQ(KeyCode::fromValue(0x110070004), KeyCode());
    EXPECT_EQ(KeyCode::fromValue(-1), KeyCode());
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, AppLogger::Level::error);
    // The message gives the rejected value in decimal: 0x0D0004 is 851972.
    EXPECT_EQ(log.lines()[0].message, "Unknown keycode: 851972");
    EXPECT_EQ(log.lines()[1].message, "Unknown keycode: 4295426052"); // bits above 31 stay in the usage
}
