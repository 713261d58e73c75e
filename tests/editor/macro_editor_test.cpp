/*
 * Tests the macro editor view over a loaded preset, mostly through real pointer and key events.
 * The tests cover chips that select macros, the 32-step limit, cap sizes, hover and delete, the
 * key-action dialog for a step, keyboard access, reuse of caps across edits, scrolling on add,
 * logging, and dirty state with the command bar. The fixture puts a MacroEditorView alone in a
 * bare window over a KeymapPageContainer. Tests change the MacrosEditor model directly or by
 * clicks, and call settle() after a change before they read items. TearDown rejects any dialog
 * still open.
 */
#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_box.h"
#include "editor/drawing/keycap_face.h"
#include "editor/drawing/mini_keyboard_map.h"
#include "editor/key_action/behavior_type_selector.h"
#include "editor/keymap_page/keymap_command_bar.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/macro_editor/macro_index_select_view.h"
#include "editor/macro_editor/macro_timing_section.h"
#include "editor/param_editors/behavior_parameter_editor.h"
#include "editor/param_editors/macro_time_editor.h"
#include "support/log_capture.h"
#include "key_action_fixture.h"
#include "support/keymap_page_container.h"
#include "macro_editor_fixture.h"
#include "model/behavior/macro_behaviors.h"
#include "state/dirty_flags.h"
#include "state/editor_selections.h"
#include "state/macro_providers.h"
#include "state/settings/in_memory_preference_store.h"
#include "ui/custom_choice_chip.h"
#include "ui/number_input_row.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing::centreIn;
using testing::clickAt;
using testing::flushDeletes;
using testing::KeymapPageContainer;
using testing::keyPresses;
using testing::movePointer;
using testing::visibleDialog;

// The macro editor alone in a window, over a loaded preset.
class MacroEditorTest : public ::testing::Test {
protected:
    // The preset named here is the one loaded into the container, so every test starts with its
    // macros.
    explicit MacroEditorTest(const char* preset = "KORVANE_US_MACOS.config")
        : env(preset)
    {
    }

    // The view is created only here, so a test can put bindings into the model first; until then
    // view stays null, which one test uses to show the window once.
    void show(QSize size = QSize(700, 700))
    {
        window.resize(size);
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        view = new MacroEditorView(env.container, &window);
        box->addWidget(view);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    // Lays the added items out and lets replaced ones go.
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        flushDeletes();
    }

    void TearDown() override
    {
        // Rejects every dialog, whether it is a window of its own or a child of one, so none
        // outlives the test; settle then deletes them.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(top))
                dialog->reject();
            for (auto* dialog : top->findChildren<QDialog*>())
                dialog->reject();
        }
        settle();
    }

    MacrosEditor& macros() { return env.container.read<MacrosEditor>(); }
    MacroInfo macro(int index) { return macros().state().macro(index); }
    // at() throws on an index past the end instead of reading outside the list.
    MacroBindingItem* item(int index) { return view->items().at(static_cast<std::size_t>(index)); }

    KeymapPageContainer env;
    QWidget window;
    MacroEditorView* view = nullptr;
};

TEST(MacroEditorNothingLoaded, HasNoChipsNoStepsAndOnlySettingsEnabled)
{
    // There is no container with a loaded keymap here, only the model list and an in-memory
    // preference store, so there are no macros to show.
    keyboardModelList().fill();
    ProviderContainer container(ProviderOverrides().value<PreferenceStore>(std::make_shared<InMemoryPreferenceStore>()));
    MacroEditorView view(container);
    view.show();
    EXPECT_TRUE(view.macroSelector()->chips().empty());
    EXPECT_TRUE(view.items().empty());
    EXPECT_EQ(view.room(), 0);
    EXPECT_FALSE(view.addKeyButton()->isEnabled());
    EXPECT_FALSE(view.addStringButton()->isEnabled());
    EXPECT_TRUE(view.settingsButton()->isEnabled());

    // The settings show the empty macro's times and store nothing.
    QTest::mouseClick(view.settingsButton(), Qt::LeftButton);
    auto* dialog = visibleDialog<EditMacroConfigDialog>();
    ASSERT_NE(dialog, nullptr);
    // The empty macro's defaults are 15 and 30; after typing 99 and Return, nothing is stored and
    // the field falls back to 15.
    EXPECT_EQ(dialog->waitSection()->numberRow()->value(), 15);
    EXPECT_EQ(dialog->tapSection()->numberRow()->value(), 30);
    QLineEdit* wait = dialog->waitSection()->numberRow()->textBox();
    wait->selectAll();
    QTest::keyClicks(wait, "99");
    QTest::keyClick(wait, Qt::Key_Return);
    EXPECT_TRUE(container.read<MacrosEditor>().state().edit().empty());
    EXPECT_EQ(wait->text(), "15");
    dialog->reject();
}

TEST_F(MacroEditorTest, ChipsNumberTheMacrosAndChipThreeShowsMacroThree)
{
    // The bindings go into macro 3 while chip 0 is selected, so the view shows no items until chip
    // 3 is pressed.
    macros().addBindings(3, keyPresses(2, 0x070010));
    show();
    const auto& chips = view->macroSelector()->chips();
    ASSERT_EQ(chips.size(), 8u);
    EXPECT_EQ(chips[3]->text(), "3");
    EXPECT_EQ(chips[3]->toolTip(), "Edit macro 3 .");
    EXPECT_TRUE(chips[0]->selected());
    EXPECT_TRUE(view->items().empty());

    clickAt(&window, centreIn(&window, chips[3]));
    settle();
    EXPECT_EQ(view->macroIndex(), 3);
    EXPECT_TRUE(chips[3]->selected());
    EXPECT_FALSE(chips[0]->selected());
    ASSERT_EQ(view->items().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // Each item knows its macro and its position, and its behavior converts back to exactly
        // the raw binding stored at that position.
        EXPECT_EQ(item(i)->macroIndex(), 3);
        EXPECT_EQ(item(i)->bindingIndex(), i);
        EXPECT_EQ(behaviorRawFromBehavior(*item(i)->keycap()->behavior()), macro(3).bindings()[static_cast<std::size_t>(i)]);
    }
    // Pressing the selected chip keeps it selected.
    clickAt(&window, centreIn(&window, chips[3]));
    EXPECT_TRUE(chips[3]->selected());
    EXPECT_EQ(view->macroIndex(), 3);
}

TEST_F(MacroEditorTest, ThirtyTwoStepsLeaveNoRoomAndThirtyOneOpenTheStringDialogForOneCharacter)
{
    // With 32 steps the macro is full, so room is 0 and both add buttons are off, while settings
    // stay on.
    macros().addBindings(0, keyPresses(32));
    show();
    ASSERT_EQ(view->items().size(), 32u);
    EXPECT_EQ(view->room(), 0);
    EXPECT_FALSE(view->addKeyButton()->isEnabled());
    EXPECT_FALSE(view->addStringButton()->isEnabled());
    EXPECT_TRUE(view->settingsButton()->isEnabled());

    macros().removeBinding(0, 31);
    settle();
    EXPECT_EQ(view->items().size(), 31u);
    EXPECT_EQ(view->room(), 1);
    EXPECT_TRUE(view->addKeyButton()->isEnabled());
    ASSERT_TRUE(view->addStringButton()->isEnabled());
    clickAt(&window, centreIn(&window, view->addStringButton()));
    auto* dialog = visibleDialog<StringToKeyPressDialog>();
    ASSERT_NE(dialog, nullptr);
    // The string dialog accepts no more characters than the room left: one, after step 31 is
    // removed.
    EXPECT_EQ(dialog->maxLength(), 1);
}

TEST_F(MacroEditorTest, WaitTimeStepsAreWideCapsAndKeyPressesSquareOnes)
{
    macros().addBindings(0, {KeyPressBehavior::of(KeyCode(0x070004, 0)), MacroWaitTimeBehavior::of(250)});
    show();
    ASSERT_EQ(view->items().size(), 2u);
    struct Case {
        int step;
        bool wide;
        QSize size;
        int legend;
    };
    // A key press is a square 50 by 50 cap with legend size 18, a wait time is a wide 360 by 35
    // cap with size 14, and both share one box colour.
    for (const Case& c : {Case{0, false, {50, 50}, 18}, Case{1, true, {360, 35}, 14}}) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(item(c.step)->wide(), c.wide);
        EXPECT_EQ(item(c.step)->size(), c.size);
        EXPECT_EQ(item(c.step)->keycap()->size(), c.size);
        EXPECT_EQ(item(c.step)->keycap()->face()->options().legendSize, c.legend);
        EXPECT_EQ(item(c.step)->keycap()->box()->style().colour(), QColor(0x09, 0x09, 0x09));
    }
}

TEST_F(MacroEditorTest, ThePointerFadesTheCapInPlaceAndItsDeleteButtonRemovesOnlyThatStep)
{
    macros().addBindings(0, keyPresses(4, 0x070004)); // A B C D
    show();
    const auto before = macro(0).bindings();
    MacroBindingItem* second = item(1);
    Keycap* cap = second->keycap();
    const QObjectList childrenBefore = second->children();

    movePointer(&window, centreIn(&window, second));
    EXPECT_TRUE(second->hovered());
    EXPECT_FALSE(item(0)->hovered());
    // Hovering halves the cap's alpha and shows its delete button; leaving restores the alpha to
    // 255.
    EXPECT_NEAR(second->keycap()->box()->style().colour().alphaF(), 0.5, 0.01);
    EXPECT_TRUE(second->deleteButton()->isVisible());
    // A 16-pixel button at x 34 ends at x 50, the right edge of the 50-pixel cap, so it sits in
    // the top-right corner.
    EXPECT_EQ(second->deleteButton()->geometry(), QRect(34, 0, 16, 16));
    // Same cap, same children: the hover only changed colour and visibility.
    EXPECT_EQ(second->keycap(), cap);
    EXPECT_EQ(second->children(), childrenBefore);

    movePointer(&window, centreIn(&window, item(2)));
    EXPECT_FALSE(second->hovered());
    EXPECT_EQ(second->keycap()->box()->style().colour().alpha(), 255);
    EXPECT_FALSE(second->deleteButton()->isVisible());
    EXPECT_TRUE(item(2)->hovered());

    movePointer(&window, centreIn(&window, second));
    QToolButton* remove = second->deleteButton();
    QWidget* pressed = clickAt(&window, centreIn(&window, remove));
    // clickAt reports the child under the point, which proves the press hit the delete button and
    // not the cap; so no key-action dialog opens.
    EXPECT_EQ(pressed, remove);
    settle();
    EXPECT_EQ(visibleDialog<KeyActionDialog>(), nullptr);
    const auto after = macro(0).bindings();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]);
    EXPECT_EQ(after[2], before[3]);
    // Removing step 1 of A B C D shifts C and D down one place, and the stored step count drops to
    // 3 with the list.
    EXPECT_EQ(macro(0).config().bindingsCount(), 3);
    ASSERT_EQ(view->items().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(behaviorRawFromBehavior(*item(i)->keycap()->behavior()), after[static_cast<std::size_t>(i)]) << i;
}

TEST_F(MacroEditorTest, AClickOnAStepOpensTheMacroKeyActionDialogWithoutMiniMapAndApplyEditsThatStep)
{
    // Step 0 is a key press and step 1 a wait of 250, so each kind of step opens its own editor in
    // the dialog.
    macros().addBindings(0, {KeyPressBehavior::of(KeyCode(0x070004, 0)), MacroWaitTimeBehavior::of(250)});
    show();
    clickAt(&window, centreIn(&window, item(0)));
    auto* keyDialog = visibleDialog<KeyActionDialog>();
    ASSERT_NE(keyDialog, nullptr);
    // Macros take key presses only: the selector offers nothing else.
    ASSERT_EQ(keyDialog->typeSelector()->count(), 1);
    EXPECT_EQ(keyDialog->typeSelector()->itemText(0), "KeyPress");
    EXPECT_EQ(keyDialog->findChild<MiniKeyboardMap*>(), nullptr);
    QTest::mouseClick(keyDialog->cancelButton(), Qt::LeftButton);
    settle();

    clickAt(&window, centreIn(&window, item(1)));
    auto* timeDialog = visibleDialog<KeyActionDialog>();
    ASSERT_NE(timeDialog, nullptr);
    auto* editor = timeDialog->findChild<MacroTimeEditor*>();
    ASSERT_NE(editor, nullptr);
    // Without its own meta object the lookup returned the dialog's first widget, cast to the editor.
    ASSERT_STREQ(editor->metaObject()->className(), "korvane::MacroTimeEditor");
    auto* slider = editor->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    // The slider counts in steps, not milliseconds, so 1234 ms is set as 1234 times stepsPerMs;
    // Apply then stores 1234 as the wait.
    slider->setValue(1234 * MacroTimeEditor::stepsPerMs);
    QTest::mouseClick(timeDialog->applyButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(macro(0).bindings()[1], BehaviorRaw(codeOf(BehaviorType::macroWaitTime), 0, 1234, 0));
    EXPECT_EQ(item(1)->keycap()->behavior()->parameter1(), 1234);
}

// The steps without the pointer: each is a named button that Tab reaches, the arrows go from step to
// step, Return and Space open its key-action dialog, and Delete removes it as its delete button does.
TEST_F(MacroEditorTest, TheKeyboardReachesOpensAndRemovesStepsAndEachIsNamed)
{
    macros().addBindings(0, keyPresses(3, 0x070004)); // A B C
    show();
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item(i));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::Button) << i;
        // The names expected are A, B and C in step order; the description repeats the cap's
        // tooltip.
        EXPECT_EQ(node->text(QAccessible::Name), QString("Macro 0, step %1: %2").arg(i).arg(QChar('A' + i)));
        EXPECT_EQ(node->text(QAccessible::Description), item(i)->keycap()->toolTip()) << i;
        EXPECT_TRUE(node->state().focusable) << i;
    }
    // The delete button takes no focus, so Tab goes from the settings button straight to the first
    // step.
    EXPECT_EQ(item(0)->deleteButton()->focusPolicy(), Qt::NoFocus);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Tab as the eye reads: the last chip, the three buttons, the steps.
    view->macroSelector()->chips().back()->setFocus(Qt::TabFocusReason);
    for (QWidget* next : std::vector<QWidget*>{view->addKeyButton(), view->addStringButton(), view->settingsButton(), item(0), item(1)}) {
        // Each Tab is sent to whatever holds focus now, so the loop checks the order one move at a
        // time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
    }
    item(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(item(0), Qt::Key_Right);
    EXPECT_TRUE(item(1)->hasFocus());
    QTest::keyClick(item(1), Qt::Key_Left);
    EXPECT_TRUE(item(0)->hasFocus());

    struct Opening {
        Qt::Key key;
        const char* name;
    };
    for (const Opening& opening : {Opening{Qt::Key_Return, "Return"}, Opening{Qt::Key_Space, "Space"}}) {
        QTest::keyClick(item(0), opening.key);
        auto* dialog = visibleDialog<KeyActionDialog>();
        ASSERT_NE(dialog, nullptr) << opening.name;
        dialog->reject();
        settle();
        EXPECT_EQ(visibleDialog<KeyActionDialog>(), nullptr) << opening.name;
    }

    const auto before = macro(0).bindings();
    item(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(item(1), Qt::Key_Delete);
    settle();
    const auto after = macro(0).bindings();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]);
    // After the removal, the step that was C is named step 1, so names follow position.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item(1))->text(QAccessible::Name), "Macro 0, step 1: C");
}

TEST_F(MacroEditorTest, AnEditAnAdditionAndARemovalAtTheEndReplaceOnlyTheCapsTheyConcern)
{
    macros().addBindings(0, keyPresses(10));
    show();
    std::vector<Keycap*> caps;
    for (MacroBindingItem* each : view->items())
        caps.push_back(each->keycap());

    // Editing step 5 and appending one step must replace only cap 5 and add one; the other nine
    // caps stay the same objects.
    macros().editBinding(0, 5, *KeyPressBehavior::of(KeyCode(0x070028, 0)));
    macros().addKeyPress(0);
    settle();
    ASSERT_EQ(view->items().size(), 11u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(item(i)->keycap() == caps[static_cast<std::size_t>(i)], i != 5) << i;

    // Records the replacement for step 5, so the removal check compares against the caps now
    // shown.
    caps[5] = item(5)->keycap();
    macros().removeBinding(0, 10);
    settle();
    ASSERT_EQ(view->items().size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(item(i)->keycap(), caps[static_cast<std::size_t>(i)]) << i;
}

TEST_F(MacroEditorTest, AddKeyAppendsAnEmptyKeyPressAndScrollsToTheEndOfThatMoment)
{
    macros().addBindings(0, keyPresses(28));
    // Twenty-eight steps in a 300-pixel-high window overflow, so the scroll area has range to
    // scroll.
    show(QSize(700, 300));
    QScrollBar* bar = view->stepScroll()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    // The maximum is read before the click, and the bar must equal it right after the click,
    // before settle lays the new step out.
    const int end = bar->maximum();
    clickAt(&window, centreIn(&window, view->addKeyButton()));
    EXPECT_EQ(bar->value(), end);
    ASSERT_EQ(macro(0).bindings().size(), 29u);
    // The new step is a key press with every parameter zero.
    EXPECT_EQ(macro(0).bindings().back(), BehaviorRaw(codeOf(BehaviorType::keyPress), 0, 0, 0));
    settle();
    EXPECT_EQ(view->items().size(), 29u);
}

// An empty key press is no error: "Add Key" logs its info line, or the limit's warning once the
// macro is full, and no "Unknown keycode: 0" at error level, neither while adding nor while the
// new step is shown.
TEST_F(MacroEditorTest, AddKeyLogsTheAdditionOrTheLimitAndNoError)
{
    using Level = AppLogger::Level;
    struct Case {
        std::size_t steps;
        const char* info;
        const char* warning;
    };
    const Case cases[] = {
        {28, "Add macro:0 key:kp key:0, mods:0x0 to bindings:28}", nullptr},
        {32, nullptr, "can not add macro, bindings limit over"},
    };
    auto& log = testsupport::LogCapture::install();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // The model is topped up to the case's count: the first pass adds 28; its click brings the
        // total to 29, so the second pass adds 3 to reach 32.
        macros().addBindings(0, keyPresses(static_cast<int>(c.steps - macro(0).bindings().size())));
        if (!view)
            show(QSize(700, 300));
        settle();
        log.clear();
        // At 32 steps the button is disabled, so the model call is made directly to reach the
        // limit's warning.
        if (view->addKeyButton()->isEnabled())
            clickAt(&window, centreIn(&window, view->addKeyButton()));
        else
            macros().addKeyPress(0);
        settle();
        // Reads the items after settling, so the error check also covers the span in which the new
        // step is shown.
        static_cast<void>(view->items());
        EXPECT_EQ(log.messages(Level::error), std::vector<std::string>{});
        EXPECT_EQ(log.messages(Level::info), c.info ? std::vector<std::string>{c.info} : std::vector<std::string>{});
        EXPECT_EQ(log.messages(Level::warning), c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    }
}

TEST_F(MacroEditorTest, TheMacroTabBehindTheKeyActionDialogOfAStepStaysAsItWas)
{
    macros().addBindings(0, keyPresses(3));
    KeymapEditorPage page(env.container);
    page.resize(1100, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.tabs()->setCurrentIndex(1);
    settle();
    MacroEditorView* editor = page.macroEditor();
    const std::vector<QWidget*> shown{editor->macroSelector()->chips().front(), editor->addKeyButton(),
        editor->addStringButton(), editor->settingsButton(), editor->items().front(), editor->items().back()};
    // The pointer is parked in the top-left corner so that no step is hovered when the snapshot is
    // grabbed, and again after the dialog opens.
    movePointer(&page, QPoint(2, 2));
    const QImage before = editor->grab().toImage();

    clickAt(&page, centreIn(&page, editor->items().front()));
    auto* dialog = visibleDialog<KeyActionDialog>();
    ASSERT_NE(dialog, nullptr);
    movePointer(&page, QPoint(2, 2));
    settle();
    EXPECT_EQ(page.tabs()->currentWidget(), editor);
    for (QWidget* widget : shown)
        EXPECT_TRUE(widget->isVisible()) << widget->metaObject()->className();
    // A pixel-for-pixel match proves that opening the dialog left the tab's layout and colours as
    // they were.
    EXPECT_EQ(editor->grab().toImage(), before) << "the MACRO tab changed behind the dialog";
    dialog->reject();
}

TEST_F(MacroEditorTest, StepEditsDirtyTheKeymapForTheCommandBarAndDiscardDropsThem)
{
    KeymapEditorPage page(env.container);
    page.resize(1100, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(env.plug(2));
    page.tabs()->setCurrentIndex(1);
    MacroEditorView* editor = page.macroEditor();
    ASSERT_NE(editor, nullptr);
    // Macro 0 starts empty here, so nothing is dirty and the badge is hidden.
    EXPECT_FALSE(page.commandBar()->uploadBadge()->isVisible());

    clickAt(&page, centreIn(&page, editor->addKeyButton()));
    settle();
    EXPECT_EQ(editor->items().size(), 1u);
    EXPECT_TRUE(env.container.watch<EditKeymapIsDirty>()->value());
    EXPECT_TRUE(page.commandBar()->uploadBadge()->isVisible());
    EXPECT_TRUE(page.commandBar()->uploadButton()->isEnabled());
    ASSERT_TRUE(page.commandBar()->discardButton()->isEnabled());
    // Undo stays disabled after the step is added, while Discard is enabled.
    EXPECT_FALSE(page.commandBar()->undoButton()->isEnabled());

    clickAt(&page, centreIn(&page, page.commandBar()->discardButton()));
    settle();
    // Discard empties the step list again and clears the dirty flag and the badge.
    EXPECT_TRUE(editor->items().empty());
    EXPECT_FALSE(env.container.watch<EditKeymapIsDirty>()->value());
    EXPECT_FALSE(page.commandBar()->uploadBadge()->isVisible());
}

} // namespace
} // namespace korvane
