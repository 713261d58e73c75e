/*
 * Drives the keymap editor page against a simulated keyboard through clicks and key presses only.
 * The test opens the macro tab, selects macro 2, adds a typed string and a key step, and sets the
 * wait and tap times. It then uploads and checks that the simulated keymap equals the earlier
 * snapshot with only macro 2 changed. Last, it drops a local edit and reloads, and checks that the
 * view and the settings dialog show what the keyboard holds.
 */
#include "device_page_fixture.h"
#include "editor/drawing/keycap.h"
#include "editor/keymap_page/keymap_command_bar.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/macro_editor/macro_index_select_view.h"
#include "editor/macro_editor/macro_timing_section.h"
#include "editor/param_editors/keycode_suggest_box.h"
#include "key_action_fixture.h"
#include "macro_editor_fixture.h"
#include "state/dirty_flags.h"
#include "ui/auto_suggest_box.h"
#include "ui/custom_choice_chip.h"
#include "ui/number_input_row.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

using namespace korvane;
using korvane::testing::centreIn;
using korvane::testing::clickAt;
using korvane::testing::flushDeletes;
using korvane::testing::visibleDialog;

// Builds the simulator binding expected for a macro key-press step: only the key word varies from
// step to step, and the other fields keep the same values for each.
keyboard_sim::Binding keyPress(std::uint32_t key)
{
    return keyboard_sim::Binding{6, 0, key, 0};
}

class MacroEditorEndToEndTest : public devicepagetest::DevicePageTest {
protected:
    // Delivers posted events and runs deferred deletes, so the view has caught up with the model
    // before the next assertion reads its items.
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        flushDeletes();
    }

    void typeNumber(NumberInputRow* row, const char* digits)
    {
        // Selecting first makes the typed digits replace the row's value rather than append to it.
        row->textBox()->selectAll();
        QTest::keyClicks(row->textBox(), digits);
        // Return commits the row on its own: the dialog is later closed with Escape, and the
        // values still reach the keyboard.
        QTest::keyClick(row->textBox(), Qt::Key_Return);
    }

    // Types into the key box and picks the suggestion with this code, as a user does with the keys.
    void chooseKey(KeycodeSuggestBox* suggest, const QString& typed, std::int64_t code)
    {
        QTest::keyClicks(suggest->box()->lineEdit(), typed);
        const auto& suggested = suggest->suggested();
        const auto found = std::find_if(suggested.begin(), suggested.end(), [&](const HidKey* key) { return key->code() == code; });
        // Fails the test at once if the typed text did not offer this code.
        ASSERT_NE(found, suggested.end());
        // One Down reaches the first suggestion, then one more for each row above the match: a
        // match at index 2 takes three presses in all.
        QTest::keyClick(suggest->box()->popup(), Qt::Key_Down);
        for (auto row = suggested.begin(); row != found; ++row)
            QTest::keyClick(suggest->box()->popup(), Qt::Key_Down);
        QTest::keyClick(suggest->box()->popup(), Qt::Key_Return);
    }

    bool finished(AppOperationType type)
    {
        const auto& state = controller().state();
        // Requires both that loading has stopped and that the last result is of this type, so a
        // wait does not end on a result left by another operation.
        return !state.isLoading() && state.finishedResult() && state.finishedResult()->operationType == type;
    }
};

TEST_F(MacroEditorEndToEndTest, StepsAndTimesEditedOnScreenReachTheKeyboardAndComeBackOnTheNextLoad)
{
    loadAll();
    // Baseline for the final comparison: the expected keymap is this copy with only macro 2
    // changed, so a change to any other part of the keymap fails the equality.
    const keyboard_sim::Keymap before = keyboard().keymap;
    KeymapEditorPage page(*container);
    page.resize(1200, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTabBar* tabs = page.tabs()->tabBar();
    // The tab rectangle is in tab-bar coordinates and is mapped into the page's coordinates,
    // because clickAt takes points of the page.
    clickAt(&page, tabs->mapTo(&page, tabs->tabRect(1).center()));
    MacroEditorView* editor = page.macroEditor();
    ASSERT_TRUE(editor->isVisible());
    clickAt(&page, centreIn(&page, editor->macroSelector()->chips().at(2)));
    ASSERT_EQ(editor->macroIndex(), 2);

    clickAt(&page, centreIn(&page, editor->addStringButton()));
    auto* text = visibleDialog<StringToKeyPressDialog>();
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text->textBox(), "Hi");
    QTest::mouseClick(text->insertButton(), Qt::LeftButton);
    settle();
    // The two characters "Hi" become two steps: a shifted H and an i, as the expected keymap below
    // spells out.
    ASSERT_EQ(editor->items().size(), 2u);

    clickAt(&page, centreIn(&page, editor->addKeyButton()));
    settle();
    ASSERT_EQ(editor->items().size(), 3u);
    // Add Key appended an empty key press as the third step, and clicking it opens its key-action
    // dialog.
    clickAt(&page, centreIn(&page, editor->items()[2]));
    auto* keyDialog = visibleDialog<KeyActionDialog>();
    ASSERT_NE(keyDialog, nullptr);
    auto* suggest = keyDialog->findChild<KeycodeSuggestBox*>();
    ASSERT_NE(suggest, nullptr);
    chooseKey(suggest, "Tab", 0x07002B);
    QTest::mouseClick(keyDialog->applyButton(), Qt::LeftButton);
    settle();

    clickAt(&page, centreIn(&page, editor->settingsButton()));
    auto* settings = visibleDialog<EditMacroConfigDialog>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title()->text(), "Macro Settings #2");
    typeNumber(settings->waitSection()->numberRow(), "40");
    typeNumber(settings->tapSection()->numberRow(), "55");
    QTest::keyClick(settings, Qt::Key_Escape);
    settle();
    // Before the upload, the edits mark the keymap dirty and show the badge on the command bar.
    EXPECT_TRUE(container->watch<EditKeymapIsDirty>()->value());
    EXPECT_TRUE(page.commandBar()->uploadBadge()->isVisible());

    ASSERT_TRUE(page.commandBar()->uploadButton()->isEnabled());
    clickAt(&page, centreIn(&page, page.commandBar()->uploadButton()));
    // Waits up to 60 seconds for the flush to finish before the keyboard's keymap is compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished(AppOperationType::flushKeymap); }, 60000));
    ASSERT_FALSE(controller().state().hasError());
    settle();

    keyboard_sim::Keymap expected = before;
    keyboard_sim::Macro& macro = expected.macros[2];
    // The count follows the three steps: two from the string and one from Add Key.
    macro.count = 3;
    macro.waitMs = 40;
    macro.tapMs = 55;
    macro.steps[0] = keyPress(0x0207000B); // Shift+H
    macro.steps[1] = keyPress(0x0007000C); // i
    macro.steps[2] = keyPress(0x0007002B); // Tab
    EXPECT_EQ(keyboard().keymap, expected);
    EXPECT_FALSE(container->watch<EditKeymapIsDirty>()->value());
    EXPECT_FALSE(page.commandBar()->uploadBadge()->isVisible());

    // Dropped edits and a fresh load: the view shows what the keyboard holds.
    container->read<MacrosEditor>().removeBinding(2, 0);
    // Removing step 0 only in the editor leaves two items; the reload must bring back three, which
    // shows the view follows the keyboard and not the dropped edit.
    settle();
    ASSERT_EQ(editor->items().size(), 2u);
    run(controller().loadKeymap());
    settle();
    ASSERT_EQ(editor->items().size(), 3u);
    const std::uint32_t keys[] = {0x0207000B, 0x0007000C, 0x0007002B};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(editor->items()[i]->keycap()->behavior()->parameter1(), keys[i]) << i;
    EXPECT_FALSE(container->watch<EditKeymapIsDirty>()->value());
    clickAt(&page, centreIn(&page, editor->settingsButton()));
    settings = visibleDialog<EditMacroConfigDialog>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->waitSection()->numberRow()->value(), 40);
    EXPECT_EQ(settings->tapSection()->numberRow()->value(), 55);
    // Rejecting closes the dialog without storing anything, so the keymap stays clean at the end.
    settings->reject();
    settle();
}

} // namespace
