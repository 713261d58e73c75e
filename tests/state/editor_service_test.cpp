/*
 * Tests how the editor service combines the layers, macros and device-config editors with the
 * loaded configuration. Each test starts from a fixture that loads a configuration through the
 * config notifier, resets every editor from it and clears the captured log, so log checks see only
 * the test's own calls. Edits go through the single editors read from the provider container. The
 * service then merges them into a keymap and a device config, or resets some or all editors from
 * whatever configuration the notifier holds at that moment. Dirty flags watched through the
 * container show which part counts as edited.
 */
#include "../model/edit_fixtures.h"
#include "support/log_capture.h"

#include "model/behavior/behavior.h"
#include "state/device_config_editor.h"
#include "state/dirty_flags.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "state/layers_editor.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace edit_fixtures;
using testsupport::LogCapture;
using Level = AppLogger::Level;

// Momentary-layer behavior whose first parameter is the tag, so different tags give different
// edited values that merges can tell apart.
BehaviorPtr layerBehavior(int tag)
{
    return Behavior::create(BehaviorType::momentaryLayer, tag, 0);
}

class EditorServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log = &LogCapture::install();
        // The device values here are what the merges compare against: after setIdleTime(7000) the
        // merge is DeviceConfig(7000, 900000, true), so only the first value is replaced.
        loaded = KorvaneConfig(FirmwareInfo(), Keymap(fullLayers(), macros({2, 5})), DeviceConfig(20000, 900000, true));
        container.read<KorvaneConfigNotifier>().setFromOperation(loaded);
        // Editors take the configuration only on a reset, so loading without this would leave them
        // on their earlier state.
        service.resetAllEditors();
        // Cleared after the setup reset so its log lines do not appear in the tests' message
        // checks.
        log->clear();
    }

    // One edit per editor: key (1, 1) on the layers, the wait time of macro 1 and the device idle
    // time.
    void editEverything()
    {
        container.read<LayersEditor>().edit({1, 1}, *layerBehavior(1));
        container.read<MacrosEditor>().setDefaultWaitMs(1, 99);
        container.read<DeviceConfigEditor>().setIdleTime(7000);
    }

    ProviderContainer container;
    // Initialized from container, which works only because container is declared first and so is
    // built before this member.
    EditorService& service = container.read<EditorService>();
    KorvaneConfig loaded;
    LogCapture* log = nullptr;
};

TEST_F(EditorServiceTest, MergesGiveExactlyTheEditedConfiguration)
{
    editEverything();
    const Keymap keymap = service.mergeKeymap();
    // Only key (1, 1) differs from the loaded layers; macro 0 is untouched, and macro 1 keeps its
    // 5 bindings and tap time 30 with the wait time now 99.
    EXPECT_EQ(keymap.layerMap(), layersWith(fullLayers(), {{{1, 1}, behaviorRawFromBehavior(*layerBehavior(1))}}));
    EXPECT_EQ(keymap.macroMap().at(0), loaded.keymap().macroMap().at(0));
    EXPECT_EQ(keymap.macroMap().at(1).config(), MacroConfig(5, 30, 99));
    EXPECT_EQ(service.mergeDeviceConfig(), DeviceConfig(7000, 900000, true));
    // The device merge was the last call, so its info line comes last.
    EXPECT_EQ(log->messages(Level::info).back(), "Merging edit device config");
    EXPECT_TRUE(log->contains(Level::info, "Merging edit keymap"));
}

TEST_F(EditorServiceTest, MergeWithNothingEditedGivesTheLoadedKeymap)
{
    EXPECT_EQ(service.mergeKeymap(), loaded.keymap());
    EXPECT_EQ(service.mergeDeviceConfig(), loaded.deviceConfig());
}

TEST_F(EditorServiceTest, KeymapResetKeepsDeviceEditsAndTheOtherWayRound)
{
    // Handles are held for the whole test so the flags stay alive and follow every later edit and
    // reset.
    auto keymapDirty = container.watch<EditKeymapIsDirty>();
    auto deviceDirty = container.watch<DeviceConfigIsDirty>();
    auto any = container.watch<EditStateIsDirty>();

    editEverything();
    service.resetKeymapEditors();
    EXPECT_FALSE(keymapDirty->value());
    EXPECT_TRUE(deviceDirty->value());
    EXPECT_TRUE(any->value()); // only the device settings differ
    EXPECT_EQ(service.mergeDeviceConfig().idleTime(), 7000);

    editEverything();
    service.resetDeviceConfigEditor();
    EXPECT_TRUE(keymapDirty->value());
    EXPECT_FALSE(deviceDirty->value());

    service.resetAllEditors();
    EXPECT_FALSE(any->value());
    // Three resets give exactly three debug lines, so resetAllEditors adds only its own line and
    // not those of the two partial resets.
    EXPECT_EQ(log->messages(Level::debug),
        (std::vector<std::string>{"Keymap editors reset from config successfully",
            "DeviceConfig editor reset from config successfully",
            "All editors reset from config successfully"}));
}

TEST_F(EditorServiceTest, ResetAfterAnOperationTakesTheNewConfiguration)
{
    editEverything();
    // Builds what a write would leave behind: the loaded configuration with both merges swapped
    // in.
    const KorvaneConfig written = loaded.withKeymap(service.mergeKeymap()).withDeviceConfig(service.mergeDeviceConfig());
    container.read<KorvaneConfigNotifier>().setFromOperation(written);
    // Once the notifier holds the written configuration, the reset makes it the new base, so
    // nothing counts as edited and the layers base equals it.
    service.resetAllEditors();
    EXPECT_FALSE(container.watch<EditStateIsDirty>()->value());
    EXPECT_EQ(service.mergeKeymap(), written.keymap());
    EXPECT_EQ(container.read<LayersEditor>().state().base(), written.keymap().layerMap());
}

TEST_F(EditorServiceTest, WithoutAConfigurationEditorsAreEmptyAndMergeToEmptyMaps)
{
    // With no configuration at all, a reset leaves the editors empty and the device merge falls
    // back to a default DeviceConfig.
    container.read<KorvaneConfigNotifier>().setFromOperation(std::nullopt);
    service.resetAllEditors();
    const Keymap keymap = service.mergeKeymap();
    EXPECT_TRUE(keymap.layerMap().empty());
    EXPECT_TRUE(keymap.macroMap().empty());
    EXPECT_EQ(service.mergeDeviceConfig(), DeviceConfig());
}

} // namespace
} // namespace korvane
