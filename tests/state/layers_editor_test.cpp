/*
 * Tests the layers editor: per-key edit stacks over a loaded layer map, undo in edit order,
 * discard, the history limit, range checks and which per-key providers get notified. The fixture
 * loads a layer map through the config notifier and resets the editors, and merged() reads the
 * result through the editor service, so each check sees the loaded layers with the edits applied.
 * Per-key providers for the behavior, the edited mark and the edit history are watched through the
 * container by key position. QSignalSpy counts their changed signals to show that an edit reaches
 * only the watchers of its own key.
 */
#include "../model/edit_fixtures.h"
#include "support/log_capture.h"

#include "model/behavior/behavior.h"
#include "state/dirty_flags.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "state/layer_key_providers.h"
#include "state/layers_editor.h"
#include "state/provider_container.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace korvane {
namespace {

using namespace edit_fixtures;
using testsupport::LogCapture;
using Level = AppLogger::Level;

// A behavior whose raw form is edited(tag) exactly, so merges can be compared raw for raw.
BehaviorPtr behavior(int tag)
{
    return Behavior::create(BehaviorType::momentaryLayer, tag, 0);
}
// Raw form of the tagged behavior, used to build the expected layer maps.
BehaviorRaw rawOf(int tag)
{
    return behaviorRawFromBehavior(*behavior(tag));
}

class LayersEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log = &LogCapture::install();
        load(fullLayers());
        log->clear();
    }

    // The configuration holds only a keymap with these layers and no macros; the reset right after
    // makes the editors take it.
    void load(LayerMap layers)
    {
        container.read<KorvaneConfigNotifier>().setFromOperation(KorvaneConfig().withKeymap(Keymap(std::move(layers), {})));
        container.read<EditorService>().resetAllEditors();
    }

    // Goes through the service so the result is the loaded layers with every edit still on the
    // stack applied.
    LayerMap merged() { return container.read<EditorService>().mergeKeymap().layerMap(); }

    ProviderContainer container;
    // Bound from container, which is declared first and so exists when this member is initialized.
    LayersEditor& editor = container.read<LayersEditor>();
    LogCapture* log = nullptr;
};

TEST_F(LayersEditorTest, EditUndoDiscardOverSeveralKeysAndLayersMergeToTheExpectedKeymap)
{
    editor.edit({0, 5}, *behavior(1));
    editor.edit({3, 107}, *behavior(2));
    editor.edit({0, 5}, *behavior(3));
    editor.edit({7, 0}, *behavior(4));
    // Key (0, 5) was edited twice; the merge shows its latest edit, tag 3.
    EXPECT_EQ(merged(), layersWith(fullLayers(), {{{0, 5}, rawOf(3)}, {{3, 107}, rawOf(2)}, {{7, 0}, rawOf(4)}}));

    editor.undo(); // (7, 0)
    editor.undo(); // (0, 5) back to its first edit
    // Undo removes the most recent edit overall, not per key: the first undo drops (7, 0), the
    // second drops the later edit of (0, 5), which shows tag 1 again.
    EXPECT_EQ(merged(), layersWith(fullLayers(), {{{0, 5}, rawOf(1)}, {{3, 107}, rawOf(2)}}));

    editor.edit({5, 50}, *behavior(5));
    // Undoes the edit just made at (5, 50), so the next undo reaches (3, 107).
    editor.undo();
    editor.undo(); // (3, 107)
    EXPECT_EQ(merged(), layersWith(fullLayers(), {{{0, 5}, rawOf(1)}}));

    editor.edit({6, 6}, *behavior(6));
    // Discard drops every remaining edit at once, so the merge is the loaded layers again.
    editor.discard();
    EXPECT_EQ(merged(), fullLayers());
    editor.undo(); // nothing left
    EXPECT_EQ(merged(), fullLayers());
    // Edits never touch the base; it stays the loaded map throughout.
    EXPECT_EQ(editor.state().base(), fullLayers());
}

TEST_F(LayersEditorTest, EditAndUndoAreLoggedAndAnEmptyUndoIsSilent)
{
    // Undo with nothing on the stack writes no log line at all.
    editor.undo();
    EXPECT_TRUE(log->lines().empty());
    editor.edit({2, 9}, *behavior(3));
    editor.undo();
    const std::string shown = behavior(3)->toString();
    // The edit line shows the position in KeyPosition form, while the undo line lists layer and
    // index on their own.
    EXPECT_EQ(log->messages(Level::info),
        (std::vector<std::string>{"Edit, KeyPosition(layer: 2, index: 9), behavior: " + shown,
            "Undo, layer: 2, index: 9, behavior: " + shown}));
}

TEST_F(LayersEditorTest, FullHistoryRefusesWithAWarningUntilAnUndo)
{
    // Exactly 1000 edits fill the history; positions cycle over layers and keys so each stays in
    // range.
    for (int i = 0; i < 1000; ++i)
        editor.edit({i % layerCount, i % keyCount}, *behavior(i));
    log->clear();
    // The spy is made after the history is full, so it counts only what the refused edit does.
    QSignalSpy spy(&editor, &Notifier::changed);
    const LayersEditState full = editor.state();

    editor.edit({1, 1}, *behavior(5000));
    EXPECT_EQ(log->messages(Level::warning), std::vector<std::string>{"edit history limit"});
    // A refused edit logs one warning, leaves the state equal to the full one and emits no changed
    // signal.
    EXPECT_EQ(editor.state(), full);
    EXPECT_EQ(spy.count(), 0);

    // One undo frees one place, so the same edit is now accepted and the history is back at 1000
    // entries with this edit on top.
    editor.undo();
    editor.edit({1, 1}, *behavior(5000));
    EXPECT_EQ(editor.state().history().size(), 1000u);
    EXPECT_EQ(editor.state().currentRaw({1, 1}), rawOf(5000));
}

TEST_F(LayersEditorTest, RangeErrorsReachTheCallerAndChangeNothing)
{
    editor.edit({0, 0}, *behavior(1));
    QSignalSpy spy(&editor, &Notifier::changed);
    const LayersEditState before = editor.state();
    // Layer 7 and index 107 were accepted elsewhere; layer 8 and index 108 throw std::out_of_range
    // to the caller.
    EXPECT_THROW(editor.edit({8, 0}, *behavior(2)), std::out_of_range);
    EXPECT_THROW(editor.edit({0, 108}, *behavior(2)), std::out_of_range);
    EXPECT_EQ(editor.state(), before);
    EXPECT_EQ(spy.count(), 0);
    // A single undo removes the (0, 0) edit and gives the loaded layers, so neither failed edit
    // reached the stack.
    editor.undo();
    EXPECT_EQ(merged(), fullLayers());
}

TEST_F(LayersEditorTest, OneEditNotifiesOnlyThatKeysWatchers)
{
    std::vector<std::shared_ptr<LayerKeyBehavior>> behaviors;
    std::vector<std::shared_ptr<LayerKeyIsEdited>> marks;
    std::vector<std::unique_ptr<QSignalSpy>> behaviorSpies;
    std::vector<std::unique_ptr<QSignalSpy>> markSpies;
    // Watches every key of layers 0 and 1 in layer-major order, so the vectors hold the key at
    // (layer, index) at position layer * keyCount + index.
    for (int layer = 0; layer < 2; ++layer)
        for (int index = 0; index < keyCount; ++index) {
            behaviors.push_back(container.watch<LayerKeyBehavior>(KeyPosition{layer, index}));
            marks.push_back(container.watch<LayerKeyIsEdited>(KeyPosition{layer, index}));
            behaviorSpies.push_back(std::make_unique<QSignalSpy>(behaviors.back().get(), &Notifier::changed));
            markSpies.push_back(std::make_unique<QSignalSpy>(marks.back().get(), &Notifier::changed));
        }
    // For example (1, 17) sits at keyCount + 17.
    const std::size_t edited = keyCount + 17; // layer 1, key 17

    editor.edit({1, 17}, *behavior(9));
    for (std::size_t i = 0; i < behaviors.size(); ++i) {
        // ASSERT stops at the first wrong spy, and streaming i names which position it was.
        ASSERT_EQ(behaviorSpies[i]->count(), i == edited ? 1 : 0) << i;
        ASSERT_EQ(markSpies[i]->count(), i == edited ? 1 : 0) << i;
    }
    EXPECT_EQ(*behaviors[edited]->value(), *behavior(9));
    EXPECT_TRUE(marks[edited]->value());

    // Pushing the same value again changes the stack but not what the key shows.
    editor.edit({1, 17}, *behavior(9));
    // Counts are still 1: the key shows the same behavior and is still marked edited.
    EXPECT_EQ(behaviorSpies[edited]->count(), 1);
    EXPECT_EQ(markSpies[edited]->count(), 1);

    editor.undo();
    editor.undo();
    // The first undo leaves the other tag-9 edit on top, so nothing signals; the second returns
    // the key to its loaded value, one more signal each.
    EXPECT_EQ(behaviorSpies[edited]->count(), 2);
    EXPECT_EQ(markSpies[edited]->count(), 2);
    EXPECT_FALSE(marks[edited]->value());
    // Key (0, 0) on layer 0 never signalled through the whole test.
    EXPECT_EQ(behaviorSpies[0]->count() + markSpies[0]->count(), 0);
}

TEST_F(LayersEditorTest, EditHistoryProviderFollowsTheStack)
{
    auto history = container.watch<LayerKeyEditHistory>(KeyPosition{4, 4});
    QSignalSpy spy(history.get(), &Notifier::changed);
    editor.edit({4, 4}, *behavior(1));
    editor.edit({4, 4}, *behavior(1));
    // Both pushes of the same value stay on the stack, and each push signals the history watcher;
    // the discard that empties it signals once more.
    EXPECT_EQ(history->value(), (EditStack{rawOf(1), rawOf(1)}));
    EXPECT_EQ(spy.count(), 2);
    editor.discard();
    EXPECT_TRUE(history->value().empty());
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(LayersEditorTest, ReloadNotifiesKeysWhoseLoadedValueChanged)
{
    auto same = container.watch<LayerKeyBehavior>(KeyPosition{0, 0});
    auto other = container.watch<LayerKeyBehavior>(KeyPosition{0, 1});
    QSignalSpy sameSpy(same.get(), &Notifier::changed);
    QSignalSpy otherSpy(other.get(), &Notifier::changed);
    // Only (0, 1) gets a different loaded value, so only its watcher is notified by the reload.
    load(layersWith(fullLayers(), {{{0, 1}, rawOf(3)}}));
    EXPECT_EQ(sameSpy.count(), 0);
    EXPECT_EQ(otherSpy.count(), 1);
    EXPECT_EQ(*other->value(), *behavior(3));
}

TEST_F(LayersEditorTest, WithoutAConfigurationKeysFailWithNoLayerAndHaveNoHistory)
{
    // The reset is called on the layers editor alone; with no configuration it warns and starts
    // from an empty state.
    container.read<KorvaneConfigNotifier>().setFromOperation(std::nullopt);
    editor.resetFromConfig();
    EXPECT_EQ(log->messages(Level::warning), std::vector<std::string>{"Config is null, initializing with empty state"});
    EXPECT_EQ(editor.state(), LayersEditState());

    auto key = container.watch<LayerKeyBehavior>(KeyPosition{2, 3});
    try {
        (void)key->value();
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "no layer:2");
    }
    EXPECT_TRUE(container.watch<LayerKeyEditHistory>(KeyPosition{2, 3})->value().empty());

    // The error clears once its inputs change.
    QSignalSpy spy(key.get(), &Notifier::changed);
    // Loading a configuration changes the key's inputs, so the provider signals once, drops its
    // stored error and reads the loaded raw value of (2, 3).
    load(fullLayers());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(key->error().has_value());
    EXPECT_EQ(behaviorRawFromBehavior(*key->value()), behaviorRawFromBehavior(*Behavior::fromRaw(loaded(2, 3))));
}

TEST_F(LayersEditorTest, LayerDirtyFollowsTheHistory)
{
    auto dirty = container.watch<LayerMapIsDirty>();
    auto any = container.watch<EditStateIsDirty>();
    EXPECT_FALSE(any->value());
    // Dirtiness follows the history, not the values, so pushing the loaded value itself marks the
    // layers as edited.
    editor.edit({0, 0}, *Behavior::fromRaw(loaded(0, 0))); // same value still counts
    EXPECT_TRUE(dirty->value());
    EXPECT_TRUE(any->value());
    // The undo empties the history, which clears both the layer flag and the overall flag.
    editor.undo();
    EXPECT_FALSE(dirty->value());
    EXPECT_FALSE(any->value());
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

TEST_F(LayersEditorTest, WatcherDroppedByAnotherWatcherOfTheSameKeyIsNotCalled)
{
    // The behavior member listens before the history member; its watcher drops the history member
    // in the middle of the edit's notification, which must then skip it instead of calling a freed one.
    auto key = container.watch<LayerKeyBehavior>(KeyPosition{0, 9});
    auto history = container.watch<LayerKeyEditHistory>(KeyPosition{0, 9});
    // The weak pointer shows whether the member was freed during the notification.
    std::weak_ptr<LayerKeyEditHistory> gone = history;
    int historyCalls = 0;
    // Connected first, so this watcher runs before the history member's own watcher and drops the
    // last handle to it.
    QObject::connect(key.get(), &Notifier::changed, [&] { history.reset(); });
    QObject::connect(history.get(), &Notifier::changed, [&] { ++historyCalls; });

    editor.edit({0, 9}, *behavior(4));

    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(historyCalls, 0);
    EXPECT_EQ(*key->value(), *behavior(4));
    // A fresh watch builds a new member that still reads the edit from the editor's stack.
    EXPECT_EQ(container.watch<LayerKeyEditHistory>(KeyPosition{0, 9})->value().size(), 1u);
}

} // namespace
} // namespace korvane
