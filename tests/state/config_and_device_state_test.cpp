/*
 * Tests the provider container's state objects: trace logging of provider builds and disposals,
 * the config view state, the device config editor with its per-field values, and the editor
 * selections. Providers obtained with read live as long as the container. Those obtained with
 * watch are disposed once the last handle is reset, which the dispose lines and the index resets
 * show. LogCapture is installed before the steps under test and cleared between them, so each
 * expectation sees only the lines of its own step.
 */
#include "support/log_capture.h"

#include "state/config_view_state.h"
#include "state/device_config_editor.h"
#include "state/device_config_values.h"
#include "state/editor_selections.h"
#include "state/korvane_config_notifier.h"
#include "state/layer_key_providers.h"
#include "state/layers_editor.h"
#include "state/provider_container.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace korvane {
namespace {

using testsupport::LogCapture;
using Level = AppLogger::Level;

KorvaneConfig configWithDevice(DeviceConfig device)
{
    return KorvaneConfig().withDeviceConfig(device);
}

// Each build and dispose is logged at trace with the provider's name and the providerHash of the
// instance, so one hash pairs a build with its dispose.
TEST(ProviderLogTest, BuildsAndDisposalsAreLoggedAtTraceWithTheirHash)
{
    auto& log = LogCapture::install();
    {
        ProviderContainer container;
        auto& config = container.read<KorvaneConfigNotifier>();
        const std::string hash = providerHash(&config);
        EXPECT_EQ(log.messages(Level::trace),
            std::vector<std::string>{"! build korvaneConfigProvider(" + hash + ") !"});
        // Cleared so the watch below is checked on its own.
        log.clear();
        {
            auto layer = container.watch<CurrentLayerIndex>();
            const std::string layerHash = providerHash(layer.get());
            EXPECT_EQ(log.messages(Level::trace),
                std::vector<std::string>{"! build currentLayerIndexProvider(" + layerHash + ") !"});
            log.clear();
            // Resetting the only watch handle disposes the provider at once.
            layer.reset();
            EXPECT_EQ(log.messages(Level::trace),
                std::vector<std::string>{"! dispose currentLayerIndexProvider(" + layerHash + ") !"});
        }
        log.clear();
    }
    // Destroying the container disposes the provider obtained with read; only the prefix is
    // checked because hash is out of scope here.
    ASSERT_EQ(log.messages(Level::trace).size(), 1u);
    EXPECT_EQ(log.messages(Level::trace)[0].rfind("! dispose korvaneConfigProvider(", 0), 0u);
}

TEST(ProviderLogTest, FamilyMembersAreLoggedWithTheirArgument)
{
    ProviderContainer container;
    container.read<KorvaneConfigNotifier>();
    container.read<LayersEditor>();
    // Installed after the config and layers editor are read, so only the family member's lines are
    // captured.
    auto& log = LogCapture::install();
    auto history = container.watch<LayerKeyEditHistory>(KeyPosition{1, 2});
    // A family member's name includes its argument.
    const std::string name = "getLayerKeyEditHistoryProvider(KeyPosition(layer: 1, index: 2))";
    const std::string hash = providerHash(history.get());
    EXPECT_EQ(log.messages(Level::trace), std::vector<std::string>{"! build " + name + "(" + hash + ") !"});
    history.reset();
    // Only the last trace line is checked for the dispose.
    EXPECT_EQ(log.messages(Level::trace).back(), "! dispose " + name + "(" + hash + ") !");
}

TEST(ConfigViewStateTest, NothingLoadedShowsTheEmptyConfiguration)
{
    ProviderContainer container;
    const auto& view = container.read<KorvaneConfigViewState>().value();
    EXPECT_FALSE(view.loadedAt.has_value());
    EXPECT_EQ(view.config, KorvaneConfig());
    // The empty configuration reports product code -1.
    EXPECT_EQ(view.config.firmware().productCode(), -1);
}

TEST(ConfigViewStateTest, EveryLoadGivesANewViewStateAlsoOfTheSameConfiguration)
{
    ProviderContainer container;
    auto& config = container.read<KorvaneConfigNotifier>();
    auto& view = container.read<KorvaneConfigViewState>();
    QSignalSpy spy(&view, &Notifier::changed);

    const KorvaneConfig loaded = configWithDevice(DeviceConfig(20000, 900000, false));
    config.setFromOperation(loaded);
    // valueRef returns distinct objects for two loads of an equal config, so every load reaches
    // the listeners.
    const auto first = view.valueRef();
    config.setFromOperation(loaded);
    const auto second = view.valueRef();

    EXPECT_EQ(spy.count(), 2);
    EXPECT_NE(first, second);
    ASSERT_TRUE(second->loadedAt.has_value());
    EXPECT_EQ(second->config, loaded);

    // Clearing gives a view with no loadedAt.
    config.setFromOperation(std::nullopt);
    EXPECT_FALSE(view.value().loadedAt.has_value());
    config.setFromOperation(std::nullopt);
    EXPECT_EQ(spy.count(), 3); // not loaded twice is the same constant view
}

// Each test starts with a device config of 20000, 900000 and sleep enabled loaded, and the editor
// reset from it; the log is cleared after setup, so only the test's own lines remain.
class DeviceConfigEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log = &LogCapture::install();
        container.read<KorvaneConfigNotifier>().setFromOperation(configWithDevice(DeviceConfig(20000, 900000, true)));
        editor.resetFromConfig();
        log->clear();
    }

    ProviderContainer container;
    // Initialized after container, since members are built in their declared order.
    DeviceConfigEditor& editor = container.read<DeviceConfigEditor>();
    LogCapture* log = nullptr;
};

TEST_F(DeviceConfigEditorTest, ResetTakesTheLoadedSettingsOrTheDefaults)
{
    EXPECT_EQ(editor.state().base(), DeviceConfig(20000, 900000, true));
    EXPECT_EQ(editor.state().edit(), editor.state().base());

    container.read<KorvaneConfigNotifier>().setFromOperation(std::nullopt);
    // With no config loaded, reset falls back to the default state and logs a warning.
    editor.resetFromConfig();
    EXPECT_EQ(editor.state(), DeviceConfigEditState());
    EXPECT_EQ(log->messages(Level::warning),
        std::vector<std::string>{"Config is null, initializing with empty device config state"});
}

TEST_F(DeviceConfigEditorTest, TimesAtTheLimitsAreSetAndLogged)
{
    // 5000 and 7200000 are accepted as limits, and each is logged at info.
    editor.setIdleTime(5000);
    editor.setSleepTime(7200000);
    EXPECT_EQ(editor.state().edit(), DeviceConfig(5000, 7200000, true));
    EXPECT_EQ(log->messages(Level::info),
        (std::vector<std::string>{"Set idle time to 5000 msec", "Set sleep time to 7200000 msec"}));
}

TEST_F(DeviceConfigEditorTest, TimesBeyondTheLimitsFailAndChangeNothing)
{
    QSignalSpy spy(&editor, &Notifier::changed);
    const auto before = editor.state();
    // 60001 lies above the idle range and 299999 below the sleep range; each throws without
    // changing the state, notifying or logging.
    EXPECT_THROW(editor.setIdleTime(60001), std::invalid_argument);
    EXPECT_THROW(editor.setSleepTime(299999), std::invalid_argument);
    EXPECT_EQ(editor.state(), before);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(log->messages(Level::info).empty());
}

TEST_F(DeviceConfigEditorTest, ValuesNotifyOnlyWhenTheirPartChanges)
{
    auto idle = container.watch<IdleTimeMs>();
    auto sleep = container.watch<SleepTimeMs>();
    auto enabled = container.watch<SleepEnabled>();
    QSignalSpy idleSpy(idle.get(), &Notifier::changed);
    QSignalSpy sleepSpy(sleep.get(), &Notifier::changed);
    QSignalSpy enabledSpy(enabled.get(), &Notifier::changed);

    // Setting the same idle time twice notifies only once, and the untouched sleep time never
    // notifies.
    editor.setIdleTime(30000);
    editor.setIdleTime(30000);
    editor.setSleepEnabled(false);

    EXPECT_EQ(idle->value(), 30000);
    EXPECT_EQ(sleep->value(), 900000);
    EXPECT_FALSE(enabled->value());
    EXPECT_EQ(idleSpy.count(), 1);
    EXPECT_EQ(sleepSpy.count(), 0);
    EXPECT_EQ(enabledSpy.count(), 1);

    // discard returns every field to the base loaded in SetUp.
    editor.discard();
    EXPECT_EQ(idle->value(), 20000);
    EXPECT_TRUE(enabled->value());
}

TEST(EditorSelectionsTest, ViewIsKeptAndIndexesStartAgainWhenUnwatched)
{
    ProviderContainer container;
    // The view starts as layer and keeps a value that is set, because it is obtained with read.
    EXPECT_EQ(container.read<CurrentView>().state(), EditViewType::layer);
    container.read<CurrentView>().set(EditViewType::macro);
    EXPECT_EQ(container.read<CurrentView>().state(), EditViewType::macro);
    EXPECT_EQ(toString(EditViewType::macro), "EditViewType.macro");

    auto layer = container.watch<CurrentLayerIndex>();
    layer->set(5);
    // A second watch while the first is alive shares its state.
    EXPECT_EQ(container.watch<CurrentLayerIndex>()->state(), 5);
    layer.reset();
    // Dropping the last watch disposed the index, so a new watch starts at 0 again.
    EXPECT_EQ(container.watch<CurrentLayerIndex>()->state(), 0);

    auto macro = container.watch<CurrentMacroIndex>();
    macro->set(3);
    macro.reset();
    EXPECT_EQ(container.watch<CurrentMacroIndex>()->state(), 0);
}

} // namespace
} // namespace korvane
