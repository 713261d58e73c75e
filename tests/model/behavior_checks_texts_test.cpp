/*
 * Tests the English and Japanese texts that behaviours give for the key table and help panel.
 * description takes up to two catalogue entries from the caller, which supply the key legends, and
 * combines them with modifier names and the behaviour's numbers. help returns a longer explanation
 * fixed per type. Texts are looked up through TranslationRegistry each time they are asked for, so
 * the fixture resets the locale to English around each test to keep a switched locale from leaking
 * into others.
 */
#include "i18n/translation_registry.h"
#include "model/behavior/behaviors.h"
#include "model/keys/key_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

// Raw usage of the A key, used both to build KeyCodes and to look up its catalogue entry.
constexpr std::int64_t keyA = 0x070004;

// Entry for code in the base key-name catalogue, the source description reads legends from in most
// cases here.
const HidKey* base(std::int64_t code)
{
    return hidKeyNamesBase().find(code);
}

void setLocale(AppLocale locale)
{
    // setLocale reports completion through the callback, and the assertion requires it to have run
    // before setLocale returns, because the tests read texts right after switching.
    bool done = false;
    TranslationRegistry::instance().setLocale(locale, [&](AppLocale) { done = true; });
    ASSERT_TRUE(done) << "the locale loads at once in tests";
}

class BehaviorTexts : public testing::Test {
protected:
    // Both ends pin English, so each test starts from it and leaves it behind even after switching
    // locale.
    void SetUp() override { setLocale(AppLocale::en); }
    void TearDown() override { setLocale(AppLocale::en); }
};

// first and second are the catalogue entries handed to description, separate from the keys stored
// in the behaviour; english is the expected text.
struct DescriptionCase {
    const char* what;
    BehaviorPtr behavior;
    const HidKey* first;
    const HidKey* second;
    std::string english;
};

TEST_F(BehaviorTexts, DescriptionsInEnglish)
{
    const KeyCode a(keyA, 0);
    // Modifier names come before the legend in a fixed order rather than the order the mask was
    // built in, so leftGui | leftAlt prints as Left Alt + Left Gui. Mod tap does the same for the
    // hold key, where rightAlt gives Right Alt + Ctrl. A key press with no entry prints Invalid
    // key code, while toggle and mod tap put [KEYCODE] in place of a missing legend.
    const DescriptionCase cases[] = {
        {"key press with Left Shift and Right Gui", KeyPressBehavior::of(a.withMods(KeyCode::leftShift | KeyCode::rightGui)),
            base(keyA), nullptr, "Left Shift + Right Gui + A (a and A)"},
        {"key press without modifiers", KeyPressBehavior::of(a), base(keyA), nullptr, "A (a and A)"},
        {"key press without catalogue entry", KeyPressBehavior::of(a), nullptr, nullptr, "Invalid key code"},
        {"key toggle", KeyToggleBehavior::of(a.withMods(KeyCode::leftCtrl)), base(keyA), nullptr,
            "Toggles key press Left Ctrl + A ."},
        {"key toggle of a key without entry", KeyToggleBehavior::of(KeyCode()), nullptr, nullptr,
            "Toggles key press [KEYCODE] ."},
        {"sticky key", StickyKeyBehavior::of(KeyCode(0x0700E1, 0)), base(0x0700E1), nullptr,
            "Stays pressed Shift until another key is pressed, then is released. "},
        {"layer tap", LayerTapBehavior::of(3, a), base(keyA), nullptr, "A on tap, swich to layer 3 while held."},
        {"mod tap without modifiers", ModTapBehavior::of(KeyCode(0x0700E0, 0), a), base(0x0700E0), base(keyA),
            "Ctrl while held, A when tap."},
        {"mod tap of empty keys", ModTapBehavior::of(KeyCode(), KeyCode()), nullptr, nullptr,
            "[KEYCODE] while held, [KEYCODE] when tap."},
        {"mod tap with modifiers on both keys",
            ModTapBehavior::of(KeyCode(0x0700E0, KeyCode::rightAlt), a.withMods(KeyCode::leftGui | KeyCode::leftAlt)),
            base(0x0700E0), base(keyA), "Right Alt + Ctrl while held, Left Alt + Left Gui + A when tap."},
        {"momentary layer", MomentaryLayerBehavior::of(2), nullptr, nullptr, "Turn on layer 2 while held."},
        {"to layer", ToLayerBehavior::of(5), nullptr, nullptr, "Turn on layer 5 when pressed."},
        {"toggle layer", ToggleLayerBehavior::of(7), nullptr, nullptr, "Toggle layer 7 on/off."},
        {"sticky layer", StickyLayerBehavior::of(1), nullptr, nullptr,
            "Turn on layer 1 until another key is pressed, then turn off"},
        {"macro", MacroBehavior::of(4), nullptr, nullptr, "Execute macro 4 ."},
        {"macro tap time", MacroTapTimeBehavior::of(250), nullptr, nullptr, "Set the tap time to 250 ms"},
        {"macro wait time", MacroWaitTimeBehavior::of(15), nullptr, nullptr, "Set the wait time to 15 ms"},
        {"bt clear", Behavior::create(BehaviorType::bluetooth, 0, 0), nullptr, nullptr,
            "Clear bond information between the keyboard and host for the selected profile."},
        {"bt next", Behavior::create(BehaviorType::bluetooth, 1, 0), nullptr, nullptr,
            "Switch to the next bluetooth profile"},
        {"bt prev", Behavior::create(BehaviorType::bluetooth, 2, 0), nullptr, nullptr,
            "Switch to the previous bluetooth profile"},
        {"bt select", Behavior::create(BehaviorType::bluetooth, 3, 4), nullptr, nullptr,
            "Select the bluetooth profile 4"},
        {"bt clear all", Behavior::create(BehaviorType::bluetooth, 4, 0), nullptr, nullptr,
            "Clear bond information between the keyboard and host for all profiles."},
        {"bt disconnect", Behavior::create(BehaviorType::bluetooth, 5, 2), nullptr, nullptr,
            "Disconnect from the bluetooth profile 2"},
        {"mouse left", Behavior::create(BehaviorType::mouseKeyPress, 1, 0), nullptr, nullptr, "Mouse left click"},
        {"mouse right", Behavior::create(BehaviorType::mouseKeyPress, 2, 0), nullptr, nullptr, "Mouse right click"},
        {"mouse middle", Behavior::create(BehaviorType::mouseKeyPress, 4, 0), nullptr, nullptr, "Mouse middle click"},
        {"mouse 4", Behavior::create(BehaviorType::mouseKeyPress, 8, 0), nullptr, nullptr,
            "Mouse Button 4 ('back' actions in most applications)"},
        {"mouse 5", Behavior::create(BehaviorType::mouseKeyPress, 16, 0), nullptr, nullptr,
            "Mouse Button 5 ('forward' actions in most applications)"},
        {"outputs toggle", Behavior::create(BehaviorType::outputs, 0, 0), nullptr, nullptr,
            "Toggle between USB and BLE."},
        {"outputs usb", Behavior::create(BehaviorType::outputs, 1, 0), nullptr, nullptr, "Prefer sending to USB."},
        {"outputs ble", Behavior::create(BehaviorType::outputs, 2, 0), nullptr, nullptr,
            "Prefer sending to the current bluetooth profile."},
        {"caps word", Behavior::create(BehaviorType::capsWord, 0, 0), nullptr, nullptr,
            "Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or "
            "if the caps word key is pressed again."},
        {"grave escape", Behavior::create(BehaviorType::graveEscape, 0, 0), nullptr, nullptr,
            "Esc normally, but ` when GUI isactive or ~ when Shift is active."},
        {"key repeat", Behavior::create(BehaviorType::keyRepeat, 0, 0), nullptr, nullptr, "Repeats last key pressed."},
        {"none", Behavior::create(BehaviorType::none, 0, 0), nullptr, nullptr, "Do nothing."},
        {"transparent", Behavior::create(BehaviorType::transparent, 0, 0), nullptr, nullptr,
            "Use the next non-transparent key."},
        {"macro tap", Behavior::create(BehaviorType::macroTap, 0, 0), nullptr, nullptr,
            "Macro will press, then release"},
        {"macro press", Behavior::create(BehaviorType::macroPress, 0, 0), nullptr, nullptr,
            "Macro will only trigger a press"},
        {"macro release", Behavior::create(BehaviorType::macroRelease, 0, 0), nullptr, nullptr,
            "Macro will only trigger a release"},
        {"macro pause", Behavior::create(BehaviorType::macroPauseForRelease, 0, 0), nullptr, nullptr,
            "Pause the macro until release"},
        {"sys reset", Behavior::create(BehaviorType::sysReset, 0, 0), nullptr, nullptr, "Reset the keyboard"},
        {"bootloader", Behavior::create(BehaviorType::bootloaderReset, 0, 0), nullptr, nullptr,
            "Resets the keyboard and puts it into bootloader mode"},
        {"undefined", Behavior::create(BehaviorType::undefined, 0, 0), nullptr, nullptr, ""},
        {"backlight", Behavior::create(BehaviorType::backlight, 0, 0), nullptr, nullptr, ""},
    };
    // Most cases need no catalogue entry. Layer, macro, time and profile numbers come from the
    // behaviour's own fields, and bluetooth commands 0 to 5 and mouse codes 1, 2, 4, 8 and 16 each
    // map to one text. Undefined and backlight describe as an empty string.
    for (const auto& c : cases) {
        EXPECT_EQ(c.behavior->description(c.first, c.second), c.english) << c.what;
    }
}

// Key legends come from the catalogue entry the caller passes (the current key-name map).
TEST_F(BehaviorTexts, KeyTextsFollowTheCallersKeyNames)
{
    // The left GUI usage has a different legend in each key-name map, so the same behaviour reads
    // differently depending on which map the entry came from.
    const KeyCode gui(0x0700E3, 0);
    EXPECT_EQ(KeyPressBehavior::of(gui)->description(hidKeyNamesUsMacOs().find(0x0700E3), nullptr),
        "Command (Left Command)");
    EXPECT_EQ(KeyPressBehavior::of(gui)->description(hidKeyNamesUsWindows().find(0x0700E3), nullptr),
        "GUI (Left GUI (Windows / Command / Meta))");
}

TEST_F(BehaviorTexts, HelpTexts)
{
    // keyPress help is a fixed sentence whatever key the behaviour holds.
    EXPECT_EQ(Behavior::create(BehaviorType::keyPress, keyA, 0)->help(),
        "The key press behavior sends standard keycodes on press/release.");
    // Both time settings hold 30, yet each help states its own fixed default, which shows that
    // help does not read the parameter.
    EXPECT_EQ(Behavior::create(BehaviorType::macroTapTime, 30, 0)->help(),
        "The tap time setting controls how long a tapped behavior is held in the bindings list.\n\n"
        "default is 30 millseconds.");
    EXPECT_EQ(Behavior::create(BehaviorType::macroWaitTime, 30, 0)->help(),
        "The wait time setting controls how long of a delay is introduced between behaviors in the bindings list.\n\n"
        "default is 15 millseconds.");
    // find must return exactly the length of the first paragraph, so the help starts with that
    // paragraph followed directly by a blank line and the next paragraph.
    EXPECT_EQ(Behavior::create(BehaviorType::stickyLayer, 0, 0)->help().find("\n\nBy default, sticky layers"),
        std::string("A sticky layer stays pressed until another key is pressed. By using a sticky layer, you don't "
                    "have to hold the layer key to access a layer. Instead, tap the sticky layer key to activate the "
                    "layer until the next keypress.")
            .size());
    // The bluetooth family shares one help text.
    const std::string bluetooth = Behavior::create(BehaviorType::bluetooth, 0, 0)->help();
    // rfind with start position 0 can only match at the beginning, so this is a prefix check.
    EXPECT_EQ(bluetooth.rfind("The bluetooth behavior allows management", 0), 0u);
    // Commands 1 to 5 with profile 1 return the same text as clear.
    for (std::int64_t command : {1, 2, 3, 4, 5}) {
        EXPECT_EQ(Behavior::create(BehaviorType::bluetooth, command, 1)->help(), bluetooth) << command;
    }
    // Types without help text, such as undefined and rgbUnderglow, give an empty string.
    EXPECT_EQ(Behavior::create(BehaviorType::undefined, 0, 0)->help(), "");
    EXPECT_EQ(Behavior::create(BehaviorType::rgbUnderglow, 0, 0)->help(), "");
}

TEST_F(BehaviorTexts, JapaneseSwitchesTableTextsButNotFixedOnes)
{
    // Built while English is active, to show that no text is fixed at construction.
    const BehaviorPtr reset = Behavior::create(BehaviorType::sysReset, 0, 0);
    const BehaviorPtr none = Behavior::create(BehaviorType::none, 0, 0);
    const BehaviorPtr toggle = KeyToggleBehavior::of(KeyCode(keyA, KeyCode::leftShift));
    const BehaviorPtr macro = MacroBehavior::of(2);
    const BehaviorPtr select = Behavior::create(BehaviorType::bluetooth, 3, 1);
    const BehaviorPtr stickyKey = StickyKeyBehavior::of(KeyCode(keyA, 0));

    // Under Japanese, texts from the translation table change, while the reset and sticky key
    // descriptions and the reset help stay in English.
    setLocale(AppLocale::ja);
    EXPECT_EQ(reset->description(nullptr, nullptr), "Reset the keyboard");
    EXPECT_EQ(stickyKey->description(base(keyA), nullptr),
        "Stays pressed A until another key is pressed, then is released. ");
    EXPECT_EQ(none->description(nullptr, nullptr), "何もしません。");
    // The modifier and key legend stay as composed from the English entries; only the sentence
    // around them changes.
    EXPECT_EQ(toggle->description(base(keyA), nullptr), "Left Shift + A のキーの押下を切り替えます。");
    EXPECT_EQ(macro->description(nullptr, nullptr), "マクロ( 2 )を実行します。");
    // The profile number still comes from the behaviour's parameter.
    EXPECT_EQ(select->description(nullptr, nullptr), "プロファイル 1 へ切り替え");
    // This only checks that the none help is no longer the English text.
    EXPECT_NE(none->help(), "The none behavior simply swallows and stops key position presses/releases, so they "
                            "will not be passed down to the next active layer in the stack.");
    EXPECT_EQ(reset->help(),
        "The basic reset behavior will reset the keyboard and re-run the firmware flashed to the device.");

    // Read at the call: back to English without building anything anew.
    setLocale(AppLocale::en);
    EXPECT_EQ(none->description(nullptr, nullptr), "Do nothing.");
    EXPECT_EQ(macro->description(nullptr, nullptr), "Execute macro 2 .");
}

} // namespace
} // namespace korvane
