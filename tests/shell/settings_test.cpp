/*
 * Tests for how theme and keyboard settings are stored, read back and published. The repositories
 * write compact JSON under the "appTheme" and "appKeyboard" keys of an in-memory preference store.
 * Reading falls back to defaults, field by field or whole, for absent, malformed, unknown or
 * outsized text. The AppTheme and AppKeyboard providers, taken from a ProviderContainer, save and
 * then notify, and react to a fake system accent that counts its reloads. The last test checks the
 * ordering of the predefined accent swatches.
 */
#include "shell/settings/accent_color_swatch.h"
#include "shell/settings/app_theme.h"
#include "shell/settings/app_theme_settings_repository.h"
#include "shell/settings/system_accent_color.h"
#include "state/provider_container.h"
#include "state/settings/app_keyboard.h"
#include "state/settings/app_keyboard_settings_repository.h"
#include "state/settings/in_memory_preference_store.h"
#include "state/settings/settings_entry.h"

#include "support/log_capture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace korvane;

namespace {

// An accent service whose colour the test changes, counting the reloads.
class FakeSystemAccent final : public SystemAccentColor {
public:
    // Counts the call and adopts whatever colour was last reported, so a reload after report(c)
    // makes c the accent.
    void reload() override
    {
        ++reloads;
        setAccent(next);
    }
    // Stores the colour before emitting, so a listener that answers the signal by calling reload()
    // picks up this colour.
    void report(const QColor& color)
    {
        next = color;
        emit accentChanged(color);
    }
    // Starts at the default, so a reload before any report leaves the accent unchanged.
    QColor next = defaultAccent();
    int reloads = 0;
};

using Entries = std::map<std::string, std::string>;

// Members are built in declaration order, so store and accent exist before the container's
// initializer hands them over as overrides.
struct Fixture {
    // Seeding entries simulates what an earlier run left in the store.
    explicit Fixture(std::map<std::string, std::string> entries = {})
        : store(std::make_shared<InMemoryPreferenceStore>(std::move(entries)))
        , accent(std::make_shared<FakeSystemAccent>())
        , container(ProviderOverrides().value<PreferenceStore>(store).value<SystemAccentColor>(accent))
    {
    }
    std::shared_ptr<InMemoryPreferenceStore> store;
    std::shared_ptr<FakeSystemAccent> accent;
    ProviderContainer container;
};

} // namespace

// Compact means no whitespace, with keys in a fixed order; the layout value automatic is written
// as "auto".
TEST(AppThemeSettingsStore, SavedJsonIsCompactWithKeysInOrder)
{
    InMemoryPreferenceStore store;
    AppThemeSettingsRepository(store).save({ThemeMode::dark, AccentColorMode::manual, AccentColorType::teal});
    AppKeyboardSettingsRepository(store).save({AppKeyboardLayoutType::automatic, AppKeyboardPlatform::macOs});
    EXPECT_EQ(store.entries().at("appTheme"), R"({"themeMode":"dark","accentColorMode":"manual","accentColor":"teal"})");
    EXPECT_EQ(store.entries().at("appKeyboard"), R"({"keyboardLayoutType":"auto","platform":"macOs"})");
}

// Each of the 3×2×8 = 48 theme combinations and 3×3 = 9 keyboard combinations is saved and then
// loaded through a fresh repository. The stored text is printed on a mismatch.
TEST(AppThemeSettingsStore, EveryValueSurvivesARoundTrip)
{
    InMemoryPreferenceStore store;
    for (int mode = 0; mode < 3; ++mode) {
        for (int accentMode = 0; accentMode < 2; ++accentMode) {
            for (int colour = 0; colour < 8; ++colour) {
                AppThemeSettings settings{ThemeMode(mode), AccentColorMode(accentMode), AccentColorType(colour)};
                AppThemeSettingsRepository(store).save(settings);
                EXPECT_EQ(AppThemeSettingsRepository(store).load(), settings) << store.entries().at("appTheme");
            }
        }
    }
    for (int layout = 0; layout < 3; ++layout) {
        for (int platform = 0; platform < 3; ++platform) {
            AppKeyboardSettings settings{AppKeyboardLayoutType(layout), AppKeyboardPlatform(platform)};
            AppKeyboardSettingsRepository(store).save(settings);
            EXPECT_EQ(AppKeyboardSettingsRepository(store).load(), settings) << store.entries().at("appKeyboard");
        }
    }
}

// The defaults are system, system and orange. An absent, empty or unparsable entry, or JSON that
// is not an object, gives all the defaults. Missing or null fields take their own default, extra
// keys and key order are ignored, and an unknown name resets only its own field: "sepia" becomes
// system while manual and teal are kept.
TEST(AppThemeSettingsStore, StoredTextsReadAsThePartSays)
{
    struct Case {
        std::optional<std::string> stored;
        AppThemeSettings expected;
    };
    const AppThemeSettings defaults;
    const Case cases[] = {
        {std::nullopt, defaults},
        {"", defaults},
        {"{not json", defaults},
        {R"({"themeMode":"dark"})", {ThemeMode::dark, AccentColorMode::system, AccentColorType::orange}},
        {R"({"themeMode":null,"accentColorMode":null,"accentColor":"green"})", {ThemeMode::system, AccentColorMode::system, AccentColorType::green}},
        {R"({"accentColor":"blue","themeMode":"light","extra":1})", {ThemeMode::light, AccentColorMode::system, AccentColorType::blue}},
        // Valid JSON that is no object, and names this version does not know: the defaults for what cannot be read.
        {"[1,2]", defaults},
        {R"("dark")", defaults},
        {R"({"themeMode":"sepia","accentColorMode":"manual","accentColor":"teal"})", {ThemeMode::system, AccentColorMode::manual, AccentColorType::teal}},
        {R"({"themeMode":"Dark","accentColor":7})", defaults},
    };
    for (const auto& c : cases) {
        InMemoryPreferenceStore store;
        // The absent case never writes the key, which keeps it distinct from the empty-string
        // case.
        if (c.stored)
            store.setString("appTheme", *c.stored);
        EXPECT_EQ(AppThemeSettingsRepository(store).load(), c.expected) << c.stored.value_or("(absent)");
    }
}

// "macos" is not "macOs", so only the platform falls back to automatic and the valid jis layout is
// kept.
TEST(AppThemeSettingsStore, KeyboardNamesAreCaseSensitive)
{
    InMemoryPreferenceStore store(std::map<std::string, std::string>{{"appKeyboard", R"({"keyboardLayoutType":"jis","platform":"macos"})"}});
    EXPECT_EQ(AppKeyboardSettingsRepository(store).load(), AppKeyboardSettings(AppKeyboardLayoutType::jis, AppKeyboardPlatform::automatic));
}

// fromJson itself throws invalid_argument, and this pins the exact wording, with the allowed names
// listed.
TEST(AppThemeSettingsStore, UnknownNameIsAnArgumentErrorNamingTheValues)
{
    auto json = nlohmann::ordered_json::parse(R"({"themeMode":"sepia"})");
    try {
        AppThemeSettings::fromJson(json);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "`sepia` is not one of the supported values: system, light, dark");
    }
    EXPECT_THROW(AppKeyboardSettings::fromJson(nlohmann::ordered_json::parse(R"({"platform":"linux"})")), std::invalid_argument);
}

// Each case must load defaults and produce exactly one warning. name(n) wraps n x's in 16 bytes of
// JSON, so name(maxBytes) is 16 bytes over the limit the log reports as 16384. name(16000) is
// 16016 bytes, under the limit, so it parses and fails as an unknown name with the value cut to
// "xxx…".
TEST(AppThemeSettingsStore, OutsizedStoredValuesGiveTheDefaultsAndOnlyABriefLogLine)
{
    const auto name = [](std::size_t length) { return R"({"themeMode":")" + std::string(length, 'x') + R"("})"; };
    // 5000 nested brackets, far past the 64-level limit named in the expected warning.
    const std::string deep = R"({"themeMode":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    struct Case {
        const char* what;
        std::string stored;
        std::string logged; // a part of the warning's text
    };
    const Case cases[] = {
        {"1 MB", name(1 << 20), "(" + std::to_string(name(1 << 20).size()) + " bytes)"},
        {"just over the limit", name(settingsEntryLimits.maxBytes), "more than the 16384 bytes"},
        {"a long unknown name under the limit", name(16000), "xxx… (16000 bytes)` is not one of the supported values"},
        {"deeply nested", deep, "nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        auto& log = testsupport::LogCapture::install();
        InMemoryPreferenceStore store;
        store.setString("appTheme", c.stored);
        EXPECT_EQ(AppThemeSettingsRepository(store).load(), AppThemeSettings()) << c.what;
        // Only warning-level lines are counted.
        const auto warnings = log.lines(AppLogger::Level::warning);
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        const std::string text = warnings[0].message + "\n" + warnings[0].error;
        EXPECT_NE(text.find(c.logged), std::string::npos) << c.what << ": " << text;
        // The 400-character bound is what shows the 1 MB value was not copied into the log.
        EXPECT_LT(text.size(), 400u) << c.what << ": the log holds the value, not an excerpt";
    }
}

// Builds {"x":{"0":0,"1":0,…},"themeMode":"dark"} with thousands of keys. The unknown object is
// skipped rather than rejected, and the known field after it is still read.
TEST(AppThemeSettingsStore, AnyNumberOfKeysUnderTheSizeLimitIsRead)
{
    // No bound on keys here: a record this version does not know whole is read up to the size limit.
    std::string stored = R"({"x":{)";
    // Appends keys until the text is within 100 bytes of the limit, leaving room for the closing
    // suffix that the ASSERT_LE below checks.
    for (int i = 0; stored.size() < settingsEntryLimits.maxBytes - 100; ++i)
        stored += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    stored += R"(},"themeMode":"dark"})";
    ASSERT_LE(stored.size(), settingsEntryLimits.maxBytes);
    InMemoryPreferenceStore store;
    store.setString("appTheme", stored);
    EXPECT_EQ(AppThemeSettingsRepository(store).load().themeMode(), ThemeMode::dark);
}

// The string forms print each enum as Type.value, and the hash must change when only themeMode
// changes.
TEST(AppThemeSettingsStore, StringForms)
{
    EXPECT_EQ(AppThemeSettings().toString(),
        "AppThemeSettings(themeMode: ThemeMode.system, accentColorMode: AccentColorMode.system, accentColor: AccentColorType.orange)");
    EXPECT_EQ(AppKeyboardSettings(AppKeyboardLayoutType::us, AppKeyboardPlatform::macOs).toString(),
        "AppKeyboardSettings(keyboardLayoutType: AppKeyboardLayoutType.us, platform: AppKeyboardPlatform.macOs)");
    EXPECT_NE(AppThemeSettings().hash(), AppThemeSettings().withThemeMode(ThemeMode::dark).hash());
}

// Reading the providers with an empty store yields defaults and writes nothing, so defaults are
// not persisted on load.
TEST(AppThemeProvider, FirstStartHasDefaultsAndWritesNothing)
{
    Fixture f;
    EXPECT_EQ(f.container.read<AppTheme>().state(), AppThemeSettings());
    EXPECT_EQ(f.container.read<AppKeyboard>().state(), AppKeyboardSettings());
    EXPECT_EQ(f.store->writes(), 0);
}

// One setter call gives one change notification, and the store holds the whole record, unchanged
// defaults included.
TEST(AppThemeProvider, SettersSaveThenPublish)
{
    Fixture f;
    auto& theme = f.container.read<AppTheme>();
    QSignalSpy changed(&theme, &Notifier::changed);
    theme.setThemeMode(ThemeMode::dark);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(f.store->entries().at("appTheme"), R"({"themeMode":"dark","accentColorMode":"system","accentColor":"orange"})");

    auto& keyboard = f.container.read<AppKeyboard>();
    // Each setter keeps the other field, so two calls in a row leave both new values.
    keyboard.setKeyboardLayoutType(AppKeyboardLayoutType::jis);
    keyboard.setPlatform(AppKeyboardPlatform::windows);
    EXPECT_EQ(keyboard.state(), AppKeyboardSettings(AppKeyboardLayoutType::jis, AppKeyboardPlatform::windows));
    EXPECT_EQ(f.store->entries().at("appKeyboard"), R"({"keyboardLayoutType":"jis","platform":"windows"})");
}

// In system mode setAccentColor does nothing and writes nothing. Switching to manual exposes the
// stored red, and switching back to system reloads the accent once and saves green.
TEST(AppThemeProvider, ColourIsIgnoredInSystemModeAndKeptAcrossModeSwitches)
{
    Fixture f(Entries{{"appTheme", R"({"themeMode":"light","accentColorMode":"system","accentColor":"red"})"}});
    auto& theme = f.container.read<AppTheme>();
    theme.setAccentColor(AccentColorType::green);
    EXPECT_EQ(theme.state().accentColor(), AccentColorType::red);
    EXPECT_EQ(f.store->writes(), 0);

    theme.setAccentColorMode(AccentColorMode::manual);
    EXPECT_EQ(theme.state(), AppThemeSettings(ThemeMode::light, AccentColorMode::manual, AccentColorType::red));
    EXPECT_EQ(theme.swatch(), predefinedAccentSwatch(AccentColorType::red));
    theme.setAccentColor(AccentColorType::green);
    EXPECT_EQ(theme.state().accentColor(), AccentColorType::green);

    // Taken as a snapshot, since reading the provider may already have reloaded.
    int reloads = f.accent->reloads;
    theme.setAccentColorMode(AccentColorMode::system);
    EXPECT_EQ(f.accent->reloads, reloads + 1);
    EXPECT_EQ(f.store->entries().at("appTheme"), R"({"themeMode":"light","accentColorMode":"system","accentColor":"green"})");
}

// A reported system colour triggers one reload and one notification even in manual mode, while the
// manual swatch stays purple. The single write afterwards comes from the mode switch, not from the
// report.
TEST(AppThemeProvider, SystemAccentChangeReloadsAndRenotifiesEvenInManualMode)
{
    Fixture f(Entries{{"appTheme", R"({"accentColorMode":"manual","accentColor":"purple"})"}});
    auto& theme = f.container.read<AppTheme>();
    QSignalSpy changed(&theme, &Notifier::changed);
    f.accent->report(QColor(10, 200, 30));
    EXPECT_EQ(f.accent->reloads, 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(theme.swatch(), predefinedAccentSwatch(AccentColorType::purple));

    theme.setAccentColorMode(AccentColorMode::system);
    EXPECT_EQ(theme.swatch().normal, QColor(10, 200, 30));
    EXPECT_EQ(f.store->writes(), 1);
}

// For each of the eight types, the seven shades must rise strictly in lightness from darkest to
// lightest.
TEST(AccentSwatch, ShadesRunFromDarkToLightAroundTheBase)
{
    for (int type = 0; type < 8; ++type) {
        auto swatch = predefinedAccentSwatch(AccentColorType(type));
        const QColor shades[] = {swatch.darkest, swatch.darker, swatch.dark, swatch.normal, swatch.light, swatch.lighter, swatch.lightest};
        for (int i = 1; i < 7; ++i)
            EXPECT_LT(shades[i - 1].lightness(), shades[i].lightness()) << type << " shade " << i;
    }
    // Yellow and orange must have distinct swatches.
    EXPECT_NE(predefinedAccentSwatch(AccentColorType::yellow), predefinedAccentSwatch(AccentColorType::orange));
}
