/*
 * Checks the text sources that keycaps draw from. The warning cases run keycapContentOf against
 * the US product spec. SwitchingSource shows that a Keycap re-reads its texts when its source
 * emits changed. FixedKeycapTextsSource uses the map and spec it was built with.
 * LoadedConfigKeycapTextsSource takes its names and spec from the model loaded in a
 * ProviderContainer, which LoadedFixture sets up with an in-memory preference store and a filled
 * model list. The last tests count changed signals to show when a load makes keys redraw, and that
 * key names follow the keyboard settings.
 */
#include "drawing_fixtures.h"

#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_texts_source.h"
#include "model/behavior/behaviors.h"
#include "model/profile/keyboard_model.h"
#include "model/profile/korvane_product_profile.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"
#include "state/settings/app_keyboard.h"
#include "state/settings/in_memory_preference_store.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

const KeycapShape square45{{45, 45}, 1, 1, 0.1, std::nullopt};

struct WarningCase {
    const char* name;
    std::function<BehaviorPtr()> behavior;
    bool warned;
};

class KeycapWarningOnTheUsSpec : public ::testing::TestWithParam<WarningCase> { };

TEST_P(KeycapWarningOnTheUsSpec, FollowsTheParameterCheck)
{
    const WarningCase& c = GetParam();
    const BehaviorPtr behavior = c.behavior();
    const KeycapContent content = keycapContentOf(*behavior, hidKeyNamesUsMacOs(), &usProductProfile().spec());
    EXPECT_EQ(content.hasWarning, c.warned);
    // The short label stays whatever the check says.
    EXPECT_EQ(content.showLabel, behavior->type() != BehaviorType::keyPress);
}

// Layer 7 passes while 8 and 9 warn, so on this spec layer 7 is accepted and 8 is not.
INSTANTIATE_TEST_SUITE_P(Behaviors, KeycapWarningOnTheUsSpec,
    ::testing::Values(WarningCase{"layerTapOnLastLayer", [] { return LayerTapBehavior::of(7, {0x070028, 0}); }, false},
        WarningCase{"layerTapBeyondTheLayers", [] { return LayerTapBehavior::of(9, {0x070028, 0}); }, true},
        WarningCase{"momentaryLayerBeyondTheLayers", [] { return MomentaryLayerBehavior::of(8); }, true},
        WarningCase{"plainKeyPress", [] { return KeyPressBehavior::of({0x070004, 0}); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A source whose texts the test switches.
class SwitchingSource : public KeycapTextsSource {
public:
    // The legend returned by contentOf; switchTo replaces it and emits changed so that connected
    // keycaps re-read.
    std::string legend = "first";
    KeycapContent contentOf(const Behavior&) const override
    {
        KeycapContent content;
        content.legend = legend;
        content.tooltip = legend + " tip";
        return content;
    }
    void switchTo(std::string next)
    {
        legend = std::move(next);
        emit changed();
    }
};

TEST(KeycapFollowingASource, TakesNewTextsWhenTheSourceChanges)
{
    auto source = std::make_shared<SwitchingSource>();
    Keycap cap(KeyPressBehavior::of({0x070004, 0}), makeKeycapStyle<KeycapStyle>(Qt::black, square45, 4.0), {}, source);
    EXPECT_EQ(cap.content().legend, "first");
    source->switchTo("second");
    EXPECT_EQ(cap.content().legend, "second");
    // The tooltip is taken from the source through the same signal as the legend.
    EXPECT_EQ(cap.toolTip(), "second tip");
}

TEST(FixedKeycapTextsSource, UsesItsMapAndSpec)
{
    FixedKeycapTextsSource source(hidKeyNamesUsWindows(), &usProductProfile().spec());
    // Layer 8 warns against the US spec given at construction, with no container involved.
    EXPECT_TRUE(source.contentOf(*MomentaryLayerBehavior::of(8)).hasWarning);
    EXPECT_EQ(source.contentOf(*KeyPressBehavior::of({0x0700E3, 0})).legend, hidKeyNamesUsWindows().find(0x0700E3)->symbol());
}

struct LoadedFixture {
    // The in-memory preference store keeps settings inside the test, and the model list is filled
    // before any config is loaded.
    LoadedFixture()
        : container(ProviderOverrides().value<PreferenceStore>(std::make_shared<InMemoryPreferenceStore>()))
    {
        keyboardModelList().fill();
    }

    // Sets a default config whose only change is firmware reporting the given product code.
    void load(std::int64_t productCode)
    {
        container.read<KorvaneConfigNotifier>().setFromOperation(
            KorvaneConfig().withFirmware(FirmwareInfo(productCode, 0xFFFFFFFF, 0xFFFFFFFF)));
    }

    ProviderContainer container;
};

TEST(LoadedConfigKeycapTextsSource, ChecksAgainstTheLoadedModelOnly)
{
    LoadedFixture fixture;
    LoadedConfigKeycapTextsSource source(fixture.container);
    int changes = 0;
    QObject::connect(&source, &KeycapTextsSource::changed, [&] { ++changes; });
    const BehaviorPtr beyond = MomentaryLayerBehavior::of(8);
    const BehaviorPtr one = KeyPressBehavior::of({0x07001E, 0});

    // Nothing loaded: no model, so no check and no key names.
    EXPECT_FALSE(source.contentOf(*beyond).hasWarning);
    EXPECT_EQ(source.contentOf(*one).legend, "");
    fixture.load(codeOf(usProductProfile().modelType()));
    // Asks for at least one changed signal, since the exact count is not what this test checks.
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(source.contentOf(*beyond).hasWarning);
    EXPECT_EQ(source.contentOf(*one).legend, "!\n1");

    // A product code no model has: drawn without checks instead of failing inside a repaint.
    fixture.load(99);
    // The warning falls back to false rather than keeping the previous model's check.
    EXPECT_FALSE(source.contentOf(*beyond).hasWarning);
}

// Keys built ahead for the connected model have its texts already, so that its load leaves them;
// the load of another model still tells the keys, once.
TEST(LoadedConfigKeycapTextsSource, KeysDrawnAheadForAModelKeepTheirTextsThroughItsLoadOnly)
{
    LoadedFixture fixture;
    LoadedConfigKeycapTextsSource source(fixture.container);
    int changes = 0;
    QObject::connect(&source, &KeycapTextsSource::changed, [&] { ++changes; });
    const std::int64_t us = codeOf(usProductProfile().modelType());
    const std::int64_t jis = codeOf(jisProductProfile().modelType());
    const FixedKeycapTextsSource usTexts(hidKeyNamesUsMacOs(), &usProductProfile().spec());
    const FixedKeycapTextsSource jisTexts(hidKeyNamesJisMacOs(), &jisProductProfile().spec());
    const BehaviorPtr keys[] = {KeyPressBehavior::of({0x07002F, 0}), KeyPressBehavior::of({0x070030, 0}),
        MomentaryLayerBehavior::of(8)};

    source.drawAheadFor(findKeyboardModel(us));
    // Drawing ahead for the US model sends one signal.
    EXPECT_EQ(changes, 1);
    for (const BehaviorPtr& key : keys)
        EXPECT_EQ(source.contentOf(*key), usTexts.contentOf(*key)) << key->toString();
    fixture.load(us);
    // Loading the model the texts were drawn for sends no further signal, and the texts stay the
    // same.
    EXPECT_EQ(changes, 1);
    for (const BehaviorPtr& key : keys)
        EXPECT_EQ(source.contentOf(*key), usTexts.contentOf(*key)) << key->toString();

    fixture.load(jis);
    // Loading another model sends exactly one more signal and switches the texts to the JIS names
    // and spec.
    EXPECT_EQ(changes, 2);
    for (const BehaviorPtr& key : keys)
        EXPECT_EQ(source.contentOf(*key), jisTexts.contentOf(*key)) << key->toString();
    // Guards the test: the first key must read differently in the two maps, or the switch would go
    // unseen.
    ASSERT_NE(jisTexts.contentOf(*keys[0]), usTexts.contentOf(*keys[0]));
}

TEST(LoadedConfigKeycapTextsSource, KeyNamesFollowTheKeyboardSettings)
{
    LoadedFixture fixture;
    fixture.load(codeOf(usProductProfile().modelType()));
    auto source = std::make_shared<LoadedConfigKeycapTextsSource>(fixture.container);
    const BehaviorPtr gui = KeyPressBehavior::of({0x0700E3, 0});
    // The keycap reads its texts through the source, so changes to AppKeyboard reach its legend
    // without rebuilding the keycap.
    Keycap cap(gui, makeKeycapStyle<KeycapStyle>(Qt::black, square45, 4.0), {}, source);
    EXPECT_EQ(cap.content().legend, hidKeyNamesUsMacOs().find(0x0700E3)->symbol());
    fixture.container.read<AppKeyboard>().setPlatform(AppKeyboardPlatform::windows);
    EXPECT_EQ(cap.content().legend, hidKeyNamesUsWindows().find(0x0700E3)->symbol());
    // After the platform switch picked the Windows names, the layout type switch picks the JIS
    // Windows names, combining both settings.
    fixture.container.read<AppKeyboard>().setKeyboardLayoutType(AppKeyboardLayoutType::jis);
    EXPECT_EQ(cap.content().legend, hidKeyNamesJisWindows().find(0x0700E3)->symbol());
}

} // namespace
} // namespace korvane
