/*
 * Tests EditorSyncHandler alone, with ScriptedOperations standing in for the controller's
 * operation state. Each test edits the editors, moves that state through loading to finished or
 * error, then delivers posted events so that the handler's deferred reset runs. The parameterised
 * suite checks, for each operation type, whether the keymap editors (layers and macros) and the
 * device editor are reset, and whether the another-configuration callback runs. The other tests
 * check that a failure keeps every edit, that one result published twice resets once, and that a
 * reset takes the configuration the notifier holds at that moment.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "files_fixtures.h"
#include "keyboard/operations/editor_sync_handler.h"
#include "model/behavior/behavior.h"
#include "operations_support.h"
#include "state/device_config_editor.h"
#include "state/dirty_flags.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "state/layers_editor.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"

using namespace korvane;
using namespace opstest;

namespace {

// The controller's state as the sync handler sees it; the test plays the operations.
class ScriptedOperations : public OperationStateNotifier {
public:
    ScriptedOperations()
        : OperationStateNotifier(AppOperationState::idle())
    {
    }
    void start() { setState(state().toLoading()); }
    void finish(AppOperationType type)
    {
        // ++tick_ makes each finish carry a later completedAt than the one before, while
        // republish() repeats the same result and time.
        setState(AppOperationState::finished({type, QDateTime::currentDateTime().addSecs(++tick_)}));
    }
    void fail() { setState(state().toError(std::make_exception_ptr(std::runtime_error("write failed")), "")); }
    // Publishes a copy of the current state, so listeners see a new publication of an unchanged
    // result.
    void republish() { setState(AppOperationState(state())); }

private:
    int tick_ = 0;
};

class EditorSyncHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureKeyboardModels();
        testsupport::LogCapture::install();
        // The valid configuration is set first and the editors are reset from it, so each test
        // starts with no edits.
        container.read<KorvaneConfigNotifier>().setFromOperation(validConfig());
        container.read<EditorService>().resetAllEditors();
    }

    // One edit in each editor.
    void editEverything()
    {
        container.read<LayersEditor>().edit(KeyPosition{0, 10}, *Behavior::fromRaw(BehaviorRaw(6, 0, 0x070005, 0)));
        container.read<MacrosEditor>().setDefaultTapMs(1, 55);
        container.read<DeviceConfigEditor>().setIdleTime(20000);
    }

    // Layers count as dirty when they have history; macros and device settings count as dirty when
    // the edit differs from its base.
    bool layersDirty() { return !container.read<LayersEditor>().state().history().empty(); }
    bool macrosDirty()
    {
        const auto& state = container.read<MacrosEditor>().state();
        return !(state.edit() == state.base());
    }
    bool deviceDirty()
    {
        const auto& state = container.read<DeviceConfigEditor>().state();
        return !(state.edit() == state.base());
    }

    // Lets the deferred reset run.
    void settle() { QCoreApplication::sendPostedEvents(); }

    ProviderContainer container;
    ScriptedOperations operations;
    int anotherConfigCalls = 0;
    // Declared after the container and the scripted operations, so both exist when the handler is
    // constructed with references to them. The third argument counts how often another
    // configuration is announced.
    EditorSyncHandler handler{operations, [this]() -> EditorService& { return container.read<EditorService>(); },
        [this] { ++anotherConfigCalls; }};
};

struct ResetCase {
    AppOperationType type;
    bool keymapReset;
    bool deviceReset;
    // Brings another configuration, so the page's layer and macro selections start again.
    bool anotherConfig = false;
};

class ResetByTypeTest : public EditorSyncHandlerTest, public ::testing::WithParamInterface<ResetCase> { };

TEST_P(ResetByTypeTest, resetsExactlyTheEditorsTheOperationReplaced)
{
    editEverything();
    operations.start();
    operations.finish(GetParam().type);
    // Deferred: nothing happens while the listener runs.
    EXPECT_TRUE(layersDirty());
    settle();
    EXPECT_EQ(layersDirty(), !GetParam().keymapReset);
    EXPECT_EQ(macrosDirty(), !GetParam().keymapReset);
    EXPECT_EQ(deviceDirty(), !GetParam().deviceReset);
    // Only loadConfigAll and loadFile set anotherConfig, so only they may run the callback.
    EXPECT_EQ(anotherConfigCalls, GetParam().anotherConfig ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    AllOperations, ResetByTypeTest,
    ::testing::Values(ResetCase{AppOperationType::loadConfigAll, true, true, true},
        ResetCase{AppOperationType::flushConfigAll, true, true},
        ResetCase{AppOperationType::loadFile, true, true, true},
        ResetCase{AppOperationType::saveToFile, true, true},
        ResetCase{AppOperationType::manufactoryResetAll, true, true},
        ResetCase{AppOperationType::loadKeymap, true, false},
        ResetCase{AppOperationType::flushKeymap, true, false},
        ResetCase{AppOperationType::manufactoryResetKeymap, true, false},
        ResetCase{AppOperationType::loadDeviceConfig, false, true},
        ResetCase{AppOperationType::flushDeviceConfig, false, true},
        ResetCase{AppOperationType::manufactoryResetDeviceConfig, false, true}),
    [](const auto& info) { return toString(info.param.type).substr(17); });

TEST_F(EditorSyncHandlerTest, aFailedOperationLeavesEveryEdit)
{
    editEverything();
    operations.start();
    operations.fail();
    settle();
    EXPECT_TRUE(layersDirty());
    EXPECT_TRUE(macrosDirty());
    EXPECT_TRUE(deviceDirty());
}

TEST_F(EditorSyncHandlerTest, theSameResultSeenTwiceResetsOnce)
{
    // The first finish resets the editors; the edits are made after it.
    operations.start();
    operations.finish(AppOperationType::loadKeymap);
    settle();
    editEverything();
    // Republishing the same finished result must not reset the editors again, so the edits stay.
    operations.republish();
    settle();
    EXPECT_TRUE(layersDirty());
    EXPECT_TRUE(deviceDirty());
}

TEST_F(EditorSyncHandlerTest, aResetReadsTheConfigurationTheOperationLeft)
{
    editEverything();
    const KorvaneConfig replaced = validConfig(1, 30000);
    // The notifier's configuration is replaced before the operation finishes, so the reset must
    // read the new one.
    container.read<KorvaneConfigNotifier>().setFromOperation(replaced);
    operations.start();
    operations.finish(AppOperationType::loadDeviceConfig);
    settle();
    EXPECT_EQ(container.read<DeviceConfigEditor>().state().edit(), replaced.deviceConfig());
    // A device-config load leaves the layer edit in place.
    EXPECT_TRUE(layersDirty());
}

} // namespace
