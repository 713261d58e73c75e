/*
 * Checks the behavior type and command enumerations against tables of expected values: codes,
 * names, display names and the default behavior built for each type. kTypes lists the types in
 * code order, so a row's index is its code, and allBehaviorTypes must return them in the same
 * order. Other tests check that create keeps the requested type whenever it does not come back as
 * Undefined, that command codes are matched by exact value, and that command names and short texts
 * follow declaration order.
 */
#include <gtest/gtest.h>

#include "model/behavior/behaviors.h"

using namespace korvane;

namespace {

// True for T and for any class derived from it.
template <class T>
bool is(const Behavior& behavior)
{
    return dynamic_cast<const T*>(&behavior) != nullptr;
}

// defaultIs and defaultRaw describe what defaultBehavior(type) builds and how that object is
// written.
struct TypeCase {
    BehaviorType type;
    const char* name;
    const char* displayName;
    bool (*defaultIs)(const Behavior&);
    // Most defaults have all-zero parameters. The exceptions: mouseKeyPress uses 1, macroTapTime
    // 30 and macroWaitTime 15. Bluetooth's default is the clear command, code 0.
    BehaviorRaw defaultRaw;
};

// Code, names and default behavior of every type, in code order.
const TypeCase kTypes[] = {
    {BehaviorType::undefined, "undefined", "Undefined", &is<UndefinedBehavior>, {0, 0, 0, 0}},
    {BehaviorType::backlight, "backlight", "Backlight", &is<BacklightBehavior>, {1, 0, 0, 0}},
    {BehaviorType::bluetooth, "bluetooth", "Bluetooth", &is<BluetoothClearBehavior>, {2, 0, 0, 0}},
    {BehaviorType::capsWord, "capsWord", "CapsWord", &is<CapsWordBehavior>, {3, 0, 0, 0}},
    {BehaviorType::extPower, "extPower", "ExtPower", &is<ExtPowerBehavior>, {4, 0, 0, 0}},
    {BehaviorType::graveEscape, "graveEscape", "GraveEscape", &is<GraveEscapeBehavior>, {5, 0, 0, 0}},
    {BehaviorType::keyPress, "keyPress", "KeyPress", &is<KeyPressBehavior>, {6, 0, 0, 0}},
    {BehaviorType::keyRepeat, "keyRepeat", "KeyRepeat", &is<KeyRepeatBehavior>, {7, 0, 0, 0}},
    {BehaviorType::keyToggle, "keyToggle", "KeyToggle", &is<KeyToggleBehavior>, {8, 0, 0, 0}},
    {BehaviorType::layerTap, "layerTap", "LayerTap", &is<LayerTapBehavior>, {9, 0, 0, 0}},
    {BehaviorType::macro, "macro", "Macro", &is<MacroBehavior>, {10, 0, 0, 0}},
    {BehaviorType::modTap, "modTap", "ModTap", &is<ModTapBehavior>, {11, 0, 0, 0}},
    {BehaviorType::momentaryLayer, "momentaryLayer", "MomentaryLayer", &is<MomentaryLayerBehavior>, {12, 0, 0, 0}},
    {BehaviorType::mouseKeyPress, "mouseKeyPress", "MouseKeyPress", &is<MouseKeyPressBehavior>, {13, 0, 1, 0}},
    {BehaviorType::none, "none", "None", &is<NoneBehavior>, {14, 0, 0, 0}},
    {BehaviorType::outputs, "outputs", "Outputs", &is<OutputsBehavior>, {15, 0, 0, 0}},
    {BehaviorType::sysReset, "sysReset", "SysReset", &is<SysResetBehavior>, {16, 0, 0, 0}},
    {BehaviorType::bootloaderReset, "bootloaderReset", "BootloaderReset", &is<BootloaderResetBehavior>,
        {17, 0, 0, 0}},
    {BehaviorType::rgbUnderglow, "rgbUnderglow", "RgbUnderglow", &is<RgbUnderglowBehavior>, {18, 0, 0, 0}},
    {BehaviorType::stickyKey, "stickyKey", "StickyKey", &is<StickyKeyBehavior>, {19, 0, 0, 0}},
    {BehaviorType::stickyLayer, "stickyLayer", "StickyLayer", &is<StickyLayerBehavior>, {20, 0, 0, 0}},
    {BehaviorType::toLayer, "toLayer", "ToLayer", &is<ToLayerBehavior>, {21, 0, 0, 0}},
    {BehaviorType::toggleLayer, "toggleLayer", "ToggleLayer", &is<ToggleLayerBehavior>, {22, 0, 0, 0}},
    {BehaviorType::transparent, "transparent", "Transparent", &is<TransparentBehavior>, {23, 0, 0, 0}},
    {BehaviorType::macroTap, "macroTap", "MacroTap", &is<MacroTapBehavior>, {24, 0, 0, 0}},
    {BehaviorType::macroPress, "macroPress", "MacroPress", &is<MacroPressBehavior>, {25, 0, 0, 0}},
    {BehaviorType::macroRelease, "macroRelease", "MacroRelease", &is<MacroReleaseBehavior>, {26, 0, 0, 0}},
    {BehaviorType::macroTapTime, "macroTapTime", "MacroTapTime", &is<MacroTapTimeBehavior>, {27, 0, 30, 0}},
    {BehaviorType::macroWaitTime, "macroWaitTime", "MacroWaitTime", &is<MacroWaitTimeBehavior>, {28, 0, 15, 0}},
    {BehaviorType::macroPauseForRelease, "macroPauseForRelease", "MacroPauseForRelease",
        &is<MacroPauseForReleaseBehavior>, {29, 0, 0, 0}},
};

} // namespace

TEST(BehaviorType, CodesNamesAndDefaults)
{
    // Checked first so the indexed loop below cannot run past allBehaviorTypes.
    ASSERT_EQ(allBehaviorTypes().size(), std::size(kTypes));
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        const auto& c = kTypes[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allBehaviorTypes()[i], c.type);
        // Row i must have code i; for example, keyPress is row 6 and code 6.
        EXPECT_EQ(codeOf(c.type), static_cast<std::int64_t>(i));
        EXPECT_EQ(behaviorTypeFromCode(static_cast<std::int64_t>(i)), c.type);
        EXPECT_EQ(nameOf(c.type), c.name);
        // Prefixes the enum name, so keyPress gives BehaviorType.keyPress.
        EXPECT_EQ(toString(c.type), std::string("BehaviorType.") + c.name);
        EXPECT_EQ(displayName(c.type), c.displayName);
        BehaviorPtr fallback = defaultBehavior(c.type);
        ASSERT_NE(fallback, nullptr);
        EXPECT_TRUE(c.defaultIs(*fallback)) << fallback->toString();
        EXPECT_EQ(fallback->type(), c.type);
        EXPECT_EQ(behaviorRawFromBehavior(*fallback), c.defaultRaw);
    }
    // Codes outside 0 to 29 map to nothing: a negative one, one past the last, a byte-sized one
    // and one beyond 32 bits.
    for (std::int64_t code : {-1LL, 30LL, 255LL, 1LL << 40})
        EXPECT_EQ(behaviorTypeFromCode(code), std::nullopt) << code;
}

TEST(BehaviorType, EveryClassReportsTheTypeItIsCreatedFor)
{
    for (auto type : allBehaviorTypes()) {
        // Several parameter pairs per type, some valid for a given type and some not.
        for (auto [p1, p2] : {std::pair<std::int64_t, std::int64_t>{0, 0}, {1, 1}, {2, 0x070004}, {16, 0}}) {
            BehaviorPtr behavior = Behavior::create(type, p1, p2);
            // Results that came back as UndefinedBehavior are skipped; every other result must
            // report the type it was created for.
            if (!is<UndefinedBehavior>(*behavior)) {
                EXPECT_EQ(behavior->type(), type) << behavior->toString();
            }
        }
    }
}

TEST(BehaviorCommands, CodesAreLookedUpByValue)
{
    struct Case {
        std::int64_t code;
        std::optional<MouseEmulationCommand> mouse;
    };
    // Mouse codes are the single bits 1, 2, 4, 8 and 16. Codes 0, 32 and sums such as 3 (1+2) or 5
    // (1+4) give nothing, so lookup is by exact value, not by bit mask.
    const Case cases[] = {
        {0, std::nullopt},
        {1, MouseEmulationCommand::leftClick},
        {2, MouseEmulationCommand::rightClick},
        {3, std::nullopt},
        {4, MouseEmulationCommand::middleClick},
        {8, MouseEmulationCommand::mb4},
        {16, MouseEmulationCommand::mb5},
        {5, std::nullopt},
        {32, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mouseEmulationCommandFromCode(c.code), c.mouse) << c.code;

    // Bluetooth codes run 0 to 5 with no gaps, and each maps to a command whose code is itself.
    for (std::int64_t code = 0; code < 6; ++code)
        EXPECT_EQ(codeOf(*bluetoothCommandFromCode(code)), code);
    EXPECT_EQ(bluetoothCommandFromCode(6), std::nullopt);
    EXPECT_EQ(bluetoothCommandFromCode(-1), std::nullopt);
    // Outputs codes run 0 to 2; 3 is one past the end.
    for (std::int64_t code = 0; code < 3; ++code)
        EXPECT_EQ(codeOf(*outputsCommandFromCode(code)), code);
    EXPECT_EQ(outputsCommandFromCode(3), std::nullopt);
}

TEST(BehaviorCommands, NamesAndTextsInDeclarationOrder)
{
    // Pairs of toString and commandText in declaration order. The short texts are the ones seen in
    // behavior strings such as "bt CLR ALL".
    const std::pair<const char*, const char*> bluetooth[] = {{"BluetoothCommand.clear", "CLR"},
        {"BluetoothCommand.next", "NXT"}, {"BluetoothCommand.prev", "PRV"}, {"BluetoothCommand.select", "SEL"},
        {"BluetoothCommand.clearAll", "CLR ALL"}, {"BluetoothCommand.disconnect", "DISC"}};
    // Counts are checked first so the indexed loops stay in range.
    ASSERT_EQ(allBluetoothCommands().size(), std::size(bluetooth));
    for (std::size_t i = 0; i < std::size(bluetooth); ++i) {
        EXPECT_EQ(toString(allBluetoothCommands()[i]), bluetooth[i].first);
        EXPECT_EQ(commandText(allBluetoothCommands()[i]), bluetooth[i].second);
    }
    const std::pair<const char*, const char*> mouse[] = {{"MouseEmulationCommand.leftClick", "LCLK"},
        {"MouseEmulationCommand.rightClick", "RCLK"}, {"MouseEmulationCommand.middleClick", "MCLK"},
        {"MouseEmulationCommand.mb4", "MB4"}, {"MouseEmulationCommand.mb5", "MB5"}};
    ASSERT_EQ(allMouseEmulationCommands().size(), std::size(mouse));
    for (std::size_t i = 0; i < std::size(mouse); ++i) {
        EXPECT_EQ(toString(allMouseEmulationCommands()[i]), mouse[i].first);
        EXPECT_EQ(commandText(allMouseEmulationCommands()[i]), mouse[i].second);
    }
    const std::pair<const char*, const char*> outputs[] = {
        {"OutputsCommand.toggle", "TOG"}, {"OutputsCommand.usb", "USB"}, {"OutputsCommand.ble", "BLE"}};
    ASSERT_EQ(allOutputsCommands().size(), std::size(outputs));
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        EXPECT_EQ(toString(allOutputsCommands()[i]), outputs[i].first);
        EXPECT_EQ(commandText(allOutputsCommands()[i]), outputs[i].second);
    }
}
