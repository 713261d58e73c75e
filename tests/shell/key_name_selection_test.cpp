/*
 * Checks how the key-name map and the character map are picked from the loaded keyboard's product
 * code and the app's layout and platform settings. Selection fills the model list, applies the
 * settings, optionally loads a configuration with the product code, and only then watches both
 * providers. Loading again, or changing a setting, re-picks the maps while the watchers are live.
 * The tables show that automatic layout follows the product, that an explicit layout overrides it,
 * and that automatic platform yields the macOS names.
 */
#include "shell_fixture.h"

#include "model/keyboard_error.h"
#include "model/keys/key_catalogue.h"
#include "model/korvane_config.h"
#include "model/profile/keyboard_model.h"
#include "state/korvane_config_notifier.h"
#include "state/settings/app_keyboard.h"
#include "state/settings/key_name_selection.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace korvane;
using namespace shelltest;

namespace {

// Product codes in the filled model list that automatic layout resolves to the JIS and US maps, as
// the case table confirms.
constexpr std::int64_t jisProductCode = 1;
constexpr std::int64_t usProductCode = 2;

struct Selection {
    // Default settings behave as automatic for both: a JIS product then gets the JIS macOS names,
    // and a US product the US macOS map.
    explicit Selection(std::optional<std::int64_t> productCode, AppKeyboardSettings settings = {})
        : container(shellOverrides(std::make_shared<FakeWindowManager>()))
    {
        // The model list is filled before loading, so the product code can be matched to a model.
        keyboardModelList().fill();
        auto& keyboard = container.read<AppKeyboard>();
        keyboard.setKeyboardLayoutType(settings.keyboardLayoutType());
        keyboard.setPlatform(settings.platform());
        // With nullopt nothing is loaded, and both maps stay in the unknown-model error.
        if (productCode)
            load(*productCode);
        keymap = container.watch<I18nKeymap>();
        characters = container.watch<I18nAsciicodemap>();
    }
    void load(std::int64_t productCode)
    {
        // Publishing a configuration whose firmware carries the product code is what drives the
        // selection; the two version arguments are the same fixed value.
        container.read<KorvaneConfigNotifier>().setFromOperation(
            KorvaneConfig().withFirmware(FirmwareInfo(productCode, 0x010203, 0x010203)));
    }
    // Returns nullptr for a code the selected map lacks.
    const HidKey* key(std::int64_t code) const { return keymap->value().find(code); }

    ProviderContainer container;
    std::shared_ptr<I18nKeymap> keymap;
    std::shared_ptr<I18nAsciicodemap> characters;
};

} // namespace

TEST(KeyNameSelection, AutoOnAJisModelReadsTheJisMacOsNames)
{
    Selection s(jisProductCode);
    ASSERT_TRUE(s.keymap->hasValue());
    ASSERT_NE(s.key(0x070090), nullptr);
    EXPECT_EQ(s.key(0x070090)->symbol(), "かな");
    ASSERT_NE(s.key(0x07002F), nullptr);
    EXPECT_EQ(s.key(0x07002F)->symbol(), "@");
    EXPECT_EQ(s.key(0x07002F)->sublegend(), std::optional<std::string>("`"));
    // Codes present in other maps are left out of the JIS macOS map.
    EXPECT_EQ(s.key(0x070031), nullptr);
    EXPECT_EQ(s.key(0x02070033), nullptr);
    EXPECT_EQ(s.characters->value(), asciiCodeMapJis());
}

TEST(KeyNameSelection, EveryCombinationPicksItsMap)
{
    using L = AppKeyboardLayoutType;
    using P = AppKeyboardPlatform;
    struct Case {
        std::int64_t product;
        AppKeyboardSettings settings;
        const KeyNameMap& names;
        const AsciiCodeMap& characters;
    };
    const Case cases[] = {
        {jisProductCode, {L::automatic, P::automatic}, hidKeyNamesJisMacOs(), asciiCodeMapJis()},
        {usProductCode, {L::automatic, P::automatic}, hidKeyNamesUsMacOs(), asciiCodeMapUs()},
        {usProductCode, {L::automatic, P::windows}, hidKeyNamesUsWindows(), asciiCodeMapUs()},
        {jisProductCode, {L::automatic, P::windows}, hidKeyNamesJisWindows(), asciiCodeMapJis()},
        {usProductCode, {L::jis, P::macOs}, hidKeyNamesJisMacOs(), asciiCodeMapJis()},
        {jisProductCode, {L::us, P::windows}, hidKeyNamesUsWindows(), asciiCodeMapUs()},
        {jisProductCode, {L::us, P::automatic}, hidKeyNamesUsMacOs(), asciiCodeMapUs()},
        {usProductCode, {L::jis, P::windows}, hidKeyNamesJisWindows(), asciiCodeMapJis()},
    };
    for (const auto& c : cases) {
        Selection s(c.product, c.settings);
        // KeyNameMap is compared through == inside EXPECT_TRUE rather than EXPECT_EQ.
        EXPECT_TRUE(s.keymap->value() == c.names) << c.settings.toString() << " product " << c.product;
        EXPECT_EQ(s.characters->value(), c.characters) << c.settings.toString() << " product " << c.product;
    }
}

TEST(KeyNameSelection, GuiKeyFollowsThePlatform)
{
    Selection windows(usProductCode, {AppKeyboardLayoutType::us, AppKeyboardPlatform::windows});
    ASSERT_NE(windows.key(0x0700E3), nullptr);
    EXPECT_EQ(windows.key(0x0700E3)->symbol(), "GUI");
    EXPECT_EQ(windows.key(0x0700E3)->description(), "Left GUI (Windows / Command / Meta)");

    Selection mac(usProductCode, {AppKeyboardLayoutType::us, AppKeyboardPlatform::macOs});
    ASSERT_NE(mac.key(0x0700E3), nullptr);
    EXPECT_EQ(mac.key(0x0700E3)->symbol(), "Command");
    EXPECT_EQ(mac.key(0x0700E3)->description(), "Left Command");
    // Only the text shown changes with the platform; the ZMK names are the same on both.
    EXPECT_TRUE(std::ranges::equal(mac.key(0x0700E3)->zmkNames(), windows.key(0x0700E3)->zmkNames()));
}

TEST(KeyNameSelection, OnlyJisMacOsRenamesLang1)
{
    Selection s(jisProductCode, {AppKeyboardLayoutType::jis, AppKeyboardPlatform::windows});
    ASSERT_NE(s.key(0x070090), nullptr);
    // JIS on Windows keeps the base map's symbol, so only the JIS macOS pairing renames this key.
    EXPECT_EQ(s.key(0x070090)->symbol(), hidKeyNamesBase().find(0x070090)->symbol());
    EXPECT_EQ(s.key(0x070090)->symbol(), "한/영");
}

TEST(KeyNameSelection, WithoutAConfigurationBothAreTheUnknownModelError)
{
    Selection s(std::nullopt, {AppKeyboardLayoutType::jis, AppKeyboardPlatform::macOs});
    EXPECT_FALSE(s.keymap->hasValue());
    EXPECT_FALSE(s.characters->hasValue());
    EXPECT_THROW(s.keymap->value(), KeyboardError);
    // Beyond throwing, the error must carry the unknown-keyboard-model type.
    try {
        s.characters->value();
    } catch (const KeyboardError& error) {
        EXPECT_EQ(error.type(), KeyboardErrorType::unknownKeyboardModel);
    }
}

TEST(KeyNameSelection, ASettingsChangeRelabelsAtOnce)
{
    Selection s(usProductCode, {AppKeyboardLayoutType::us, AppKeyboardPlatform::windows});
    QSignalSpy changed(s.keymap.get(), &Notifier::changed);
    // Switching US/Windows to macOS picks a different map and notifies exactly once.
    s.container.read<AppKeyboard>().setPlatform(AppKeyboardPlatform::macOs);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(s.key(0x0700E3)->symbol(), "Command");
    // With layout us, loading a JIS product picks the same US macOS map, so the count stays at 1.
    s.load(jisProductCode);
    EXPECT_EQ(s.key(0x070090)->symbol(), "한/영") << "layout us keeps the US map on a JIS keyboard";
    EXPECT_EQ(changed.count(), 1) << "the same map again notifies no one";
}

TEST(KeyNameSelection, TheValueIsACopyOfTheSharedMap)
{
    Selection s(usProductCode);
    KeyNameMap copy = s.keymap->value();
    // without() returns a changed map while the shared map keeps the key, and value() hands out a
    // copy whose address differs from the shared map.
    KeyNameMap changed = copy.without({0x070004});
    EXPECT_FALSE(changed.contains(0x070004));
    EXPECT_TRUE(hidKeyNamesUsMacOs().contains(0x070004));
    EXPECT_NE(&s.keymap->value(), &hidKeyNamesUsMacOs());
}

TEST(RefHidKey, ReadsTheMapOnceWhenCreated)
{
    Selection s(usProductCode, {AppKeyboardLayoutType::us, AppKeyboardPlatform::windows});
    auto gui = s.container.watch<RefHidKey>(HidKeyValue{0x0700E3});
    ASSERT_TRUE(gui->value());
    EXPECT_EQ(gui->value()->symbol(), "GUI");
    // An existing RefHidKey keeps the symbol it read when it was created, even after the platform
    // changes.
    s.container.read<AppKeyboard>().setPlatform(AppKeyboardPlatform::macOs);
    EXPECT_EQ(gui->value()->symbol(), "GUI") << "an existing instance keeps what it read";
    // Dropping the watcher lets the next watch create a new instance, which reads the current map.
    gui.reset();
    EXPECT_EQ(s.container.watch<RefHidKey>(HidKeyValue{0x0700E3})->value()->symbol(), "Command");
    // Code 0 is in no map, so the value is empty.
    EXPECT_FALSE(s.container.watch<RefHidKey>(HidKeyValue{0})->value());
    // The hex form is upper case with no leading zeros.
    EXPECT_EQ(toString(HidKeyValue{0x0700E3}), "0x700E3");
}
