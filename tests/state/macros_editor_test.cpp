/*
 * Tests the macros editor: appending bindings up to the 32-step limit, adding a key press, editing
 * and removing single steps, setting default tap and wait times, and the per-macro and per-step
 * providers with their dirty flags. The fixture loads four macros with 3, 30, 31 and 32 bindings
 * and resets the keymap editors, so each limit case starts in place. steps() reads the edited
 * binding count of one macro. Providers are watched through the container and spied on to show
 * that an edit signals only its own macro and step.
 */
#include "../model/edit_fixtures.h"
#include "support/log_capture.h"

#include "model/behavior/behavior.h"
#include "state/dirty_flags.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "state/macro_providers.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace korvane {
namespace {

using namespace edit_fixtures;
using testsupport::LogCapture;
using Level = AppLogger::Level;

BehaviorPtr key(int usage)
{
    // Key-press behavior whose first parameter is the usage ORed into the fixed upper bits.
    return Behavior::create(BehaviorType::keyPress, 0x070000 | usage, 0);
}

// Distinct keys with usages 4, 5 and on; for example keys(5) gives usages 4 to 8.
std::vector<BehaviorPtr> keys(int count)
{
    std::vector<BehaviorPtr> result;
    for (int i = 0; i < count; ++i)
        result.push_back(key(4 + i));
    return result;
}

class MacrosEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log = &LogCapture::install();
        loadMacros({3, 30, 31, 32});
        log->clear();
    }

    void loadMacros(const std::vector<std::size_t>& counts)
    {
        container.read<KorvaneConfigNotifier>().setFromOperation(KorvaneConfig().withKeymap(Keymap({}, macros(counts))));
        container.read<EditorService>().resetKeymapEditors();
    }

    std::size_t steps(std::int64_t macro) const { return editor.state().edit().at(macro).bindings().size(); }

    ProviderContainer container;
    MacrosEditor& editor = container.read<MacrosEditor>();
    LogCapture* log = nullptr;
};

TEST_F(MacrosEditorTest, AddBindingsWithinAndBeyondThirtyTwoSteps)
{
    EXPECT_EQ(editor.addBindings(0, keys(4)), 4u);
    EXPECT_EQ(steps(0), 7u);
    // Macro 1 has 30 steps, so only the first two of the five keys fit; the return value is the
    // number added, and the step at index 31 is the second key, usage 5.
    EXPECT_EQ(editor.addBindings(1, keys(5)), 2u);
    EXPECT_EQ(steps(1), 32u);
    EXPECT_EQ(editor.state().edit().at(1).bindings()[31], behaviorRawFromBehavior(*key(5)));
    // Macro 3 is already full, so nothing is added and a warning is logged; an empty list adds
    // nothing and logs no warning, which leaves exactly two warnings.
    EXPECT_EQ(editor.addBindings(3, keys(1)), 0u);
    EXPECT_EQ(editor.addBindings(0, {}), 0u);

    EXPECT_EQ(log->messages(Level::warning),
        (std::vector<std::string>{"can not add macro, bindings limit over", "can not add macro, bindings limit over"}));
    // Each addition that added something logs the count it added and the count before it.
    EXPECT_EQ(log->messages(Level::info),
        (std::vector<std::string>{"Add macro:0 bindings:4 to current:3", "Add macro:1 bindings:2 to current:30"}));
    EXPECT_EQ(steps(3), 32u);
}

TEST_F(MacrosEditorTest, AddKeyPressFillsTheLastStepThenOnlyWarns)
{
    QSignalSpy spy(&editor, &Notifier::changed);
    // Macro 2 has 31 steps, so one key press fills it; the new step is a key press with all
    // parameters zero, and the config's binding count follows to 32.
    editor.addKeyPress(2);
    ASSERT_EQ(steps(2), 32u);
    EXPECT_EQ(editor.state().edit().at(2).bindings()[31], BehaviorRaw(static_cast<int>(BehaviorType::keyPress), 0, 0, 0));
    EXPECT_EQ(editor.state().edit().at(2).config().bindingsCount(), 32);
    // Refused at the limit: the steps stay at 32, no changed signal is sent and one warning is
    // logged.
    editor.addKeyPress(2);
    EXPECT_EQ(steps(2), 32u);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(log->messages(Level::info),
        std::vector<std::string>{"Add macro:2 key:kp key:0, mods:0x0 to bindings:31}"});
    EXPECT_EQ(log->messages(Level::warning), std::vector<std::string>{"can not add macro, bindings limit over"});
}

TEST_F(MacrosEditorTest, WithoutAConfigurationNothingIsAdded)
{
    // The notifier now holds no configuration but the editor is not reset, so it still has the old
    // macros while every add is refused with a warning.
    container.read<KorvaneConfigNotifier>().setFromOperation(std::nullopt);
    // The editor still holds the old macros until its next reset.
    EXPECT_EQ(editor.addBindings(0, keys(2)), 0u);
    editor.addKeyPress(0);
    EXPECT_EQ(steps(0), 3u);
    EXPECT_EQ(log->messages(Level::warning),
        (std::vector<std::string>{"Config is null, cannot add macro", "Config is null, cannot add macro"}));
    editor.resetFromConfig();
    EXPECT_EQ(editor.state(), MacrosEditState());
    // After the reset the state is empty, so macro 0 no longer exists and adding to it throws
    // std::out_of_range.
    EXPECT_THROW(editor.addKeyPress(0), std::out_of_range);
}

TEST_F(MacrosEditorTest, StepEditsAreLoggedAndTheLoadedValueIsCleanAgain)
{
    // This flag compares with the loaded values: writing the original step back clears it again,
    // unlike the layer flag, which follows the history.
    auto dirty = container.watch<MacroIsDirty>();
    const BehaviorPtr original = Behavior::fromRaw(editor.state().edit().at(0).bindings()[1]);
    editor.editBinding(0, 1, *key(9));
    EXPECT_TRUE(dirty->value());
    editor.editBinding(0, 1, *original);
    EXPECT_FALSE(dirty->value());
    // Removing step 0 lowers the config's binding count from 3 to 2.
    editor.removeBinding(0, 0);
    EXPECT_TRUE(dirty->value());
    EXPECT_EQ(editor.state().edit().at(0).config().bindingsCount(), 2);
    EXPECT_EQ(log->messages(Level::info),
        (std::vector<std::string>{"Edit macro:0, 1, behavior: " + key(9)->toString(),
            "Edit macro:0, 1, behavior: " + original->toString(), "Remove macro:0, 0"}));
    // Macro 0 now has two steps, so index 2 is out of range, and macro 9 does not exist; both
    // throw.
    EXPECT_THROW(editor.editBinding(0, 2, *key(1)), std::out_of_range);
    EXPECT_THROW(editor.removeBinding(9, 0), std::out_of_range);
    editor.discard();
    EXPECT_FALSE(dirty->value());
}

TEST_F(MacrosEditorTest, DefaultTimesAreSetAndLogged)
{
    editor.setDefaultWaitMs(3, 200);
    editor.setDefaultTapMs(3, 40);
    // Macro 3 keeps its 32 bindings and takes tap time 40 and wait time 200.
    EXPECT_EQ(editor.state().edit().at(3).config(), MacroConfig(32, 40, 200));
    EXPECT_EQ(log->messages(Level::info),
        (std::vector<std::string>{"Set macro:3 wait time to 200 ms", "Set macro:3 tap time to 40 ms"}));
}

TEST_F(MacrosEditorTest, MacroAndStepProvidersNotifyOnlyTheirOwnWatchers)
{
    auto macro0 = container.watch<MacroProvider>(0);
    auto macro1 = container.watch<MacroProvider>(1);
    auto step0 = container.watch<MacroStepBehavior>(MacroBindingPosition{0, 0});
    auto step2 = container.watch<MacroStepBehavior>(MacroBindingPosition{0, 2});
    // Step 3 lies past the three steps of macro 0; reading it gives an undefined behavior instead
    // of failing.
    auto beyond = container.watch<MacroStepBehavior>(MacroBindingPosition{0, 3});
    QSignalSpy macro0Spy(macro0.get(), &Notifier::changed);
    QSignalSpy macro1Spy(macro1.get(), &Notifier::changed);
    QSignalSpy step0Spy(step0.get(), &Notifier::changed);
    QSignalSpy step2Spy(step2.get(), &Notifier::changed);
    QSignalSpy beyondSpy(beyond.get(), &Notifier::changed);

    EXPECT_EQ(beyond->value()->type(), BehaviorType::undefined);
    // The edit at step 2 signals macro 0 and step 2 only; macro 1, step 0 and the step past the
    // end stay silent.
    editor.editBinding(0, 2, *key(20));
    EXPECT_EQ(*step2->value(), *key(20));
    EXPECT_EQ(macro0Spy.count(), 1);
    EXPECT_EQ(macro1Spy.count(), 0);
    EXPECT_EQ(step0Spy.count(), 0);
    EXPECT_EQ(step2Spy.count(), 1);
    EXPECT_EQ(beyondSpy.count(), 0);

    editor.addKeyPress(0); // a fourth step appears
    // The appended step reaches the watcher of a position that had nothing, which now reads a key
    // press.
    EXPECT_EQ(beyondSpy.count(), 1);
    EXPECT_EQ(beyond->value()->type(), BehaviorType::keyPress);

    // A macro that does not exist reads as a default MacroInfo.
    EXPECT_EQ(container.watch<MacroProvider>(7)->value(), MacroInfo());
}

TEST_F(MacrosEditorTest, EditStateIsDirtyWithOnlyMacroEdits)
{
    auto any = container.watch<EditStateIsDirty>();
    auto keymap = container.watch<EditKeymapIsDirty>();
    EXPECT_FALSE(any->value());
    // A tap time change alone makes both the keymap flag and the overall flag dirty.
    editor.setDefaultTapMs(0, 31);
    EXPECT_TRUE(keymap->value());
    EXPECT_TRUE(any->value());
}

} // namespace
} // namespace korvane
