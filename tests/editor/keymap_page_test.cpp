/*
 * Exercises the keymap editor page over a shared `KeymapPageContainer`: a table test of
 * `keymapCommandEnablement` comes first, then fixture tests that each build a `KeymapEditorPage`
 * on `env.container` and drive it with clicks, keys and scripted dialog answers. `keyAt` reads the
 * model's behavior for a layer and key, and the tests compare each cell's keycap with it, so the
 * page and the model are checked against each other. `env.plug` stands for connecting a keyboard
 * by product code, and `setFromOperation` followed by `resetAllEditors` stands for a load.
 * `DialogScript` records the questions asked and supplies their answers, and it is cleared after
 * each test.
 */
#include "support/keymap_page_container.h"

#include "editor/drawing/keyboard_layout_placement.h"
#include "editor/drawing/keyboard_layout_view.h"
#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_texts_source.h"
#include "editor/key_picker/key_picker_panel.h"
#include "editor/key_picker/key_picker_search_box.h"
#include "editor/key_picker/picker_keyboard.h"
#include "editor/key_picker/picker_keycap.h"
#include "editor/key_action/behavior_type_selector.h"
#include "editor/key_action/key_action_dialog.h"
#include "editor/keymap_page/keymap_command_bar.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/keymap_page/layer_key_cell.h"
#include "editor/param_editors/keycode_suggest_box.h"
#include "key_action_fixture.h"
#include "i18n/app_locale.h"
#include "i18n/translation_registry.h"
#include "model/edit/key_position.h"
#include "state/dirty_flags.h"
#include "state/editor_selections.h"
#include "state/layer_key_providers.h"
#include "state/layers_editor.h"
#include "ui/content_dialog.h"
#include "ui/custom_choice_chip.h"
#include "ui/ui_theme.h"

#include <QAccessible>
#include <QToolButton>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace korvane {
namespace {

using testing::chooseComboItem;
using testing::comboRowOf;
using testing::flushDeletes;
using testing::KeymapPageContainer;

// Product codes handed to `env.plug`. Plugging `jis` while the fixture's JIS preset is loaded
// enables the keyboard commands; plugging `us` under the same keymap leaves edits only (see the
// command test below).
constexpr std::int64_t jis = 1;
constexpr std::int64_t us = 2;

// One row of the enablement table: the session flags, whether the keymap is dirty, whether the
// layer tab is shown, and the five states expected in the order upload, download, undo, discard,
// reset.
struct EnablementCase {
    const char* name;
    SessionFlags flags;
    bool dirty;
    bool layerTab;
    KeymapCommandEnablement expected;
};

// Reading the rows: "busy" disables everything even when there are edits. "mismatch" keeps only
// undo and discard. On the macro tab a dirty keymap still allows discard but not undo. "offline,
// clean" enables nothing.
TEST(KeymapCommandEnablement, KeyboardCommandsNeedAFreeMatchingKeyboardAndEditCommandsNeedEdits)
{
    // Designated initializers: each flag not named keeps its default, so each set below differs
    // from `free` only in what it names.
    const SessionFlags free{.korvaneIsOnline = true, .configIsLoaded = true};
    const SessionFlags busy{.korvaneIsOnline = true, .configIsLoaded = true, .disableOperation = true};
    const SessionFlags mismatch{.korvaneIsOnline = true, .configIsLoaded = true, .modelMismatch = true, .editOnly = true};
    const SessionFlags offline{.configIsLoaded = true, .editOnly = true};
    const EnablementCase cases[] = {
        {"free, clean", free, false, true, {true, true, false, false, true}},
        {"free, dirty", free, true, true, {true, true, true, true, true}},
        {"free, dirty, macro tab", free, true, false, {true, true, false, true, true}},
        {"busy, dirty", busy, true, true, {false, false, false, false, false}},
        {"mismatch, dirty", mismatch, true, true, {false, false, true, true, false}},
        {"offline, clean", offline, false, true, {false, false, false, false, false}},
    };
    // SCOPED_TRACE adds the row's name to any failure, so a failing row can be told apart from the
    // others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keymapCommandEnablement(c.flags, c.dirty, c.layerTab), c.expected);
    }
}

// Holds the container only; each test builds its own page, so a page never outlives the state it
// watches.
class KeymapPageTest : public ::testing::Test {
protected:
    // The behavior the model holds now at that layer and key, read through the container's
    // provider. It is the reference each cell's cap is compared with.
    BehaviorPtr keyAt(int layer, int index)
    {
        return env.container.watch<LayerKeyBehavior>(KeyPosition{layer, index})->value();
    }

    // Opens the cell's dialog by a click on what the pointer hits there, its keycap's face, and returns it.
    KeyActionDialog* clickCell(LayerKeyCell* cell)
    {
        // Hit-tests the cell's centre the way the window would. The press must land on the
        // keycap's face, not on the cell around it.
        QWidget* hit = cell->childAt(cell->rect().center());
        EXPECT_NE(hit, nullptr);
        EXPECT_TRUE(cell->keycap()->isAncestorOf(hit));
        // If nothing is hit, the click falls back to the cell itself so the test can go on after
        // the expectation above has failed.
        QWidget* target = hit ? hit : cell;
        // Maps the cell's centre into the target's coordinates, so the click lands on the same
        // screen point whichever widget receives it.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(cell, cell->rect().center()));
        // The dialog may be parented under a top-level window or be a top-level itself, hence two
        // searches; only a visible one counts.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = top->findChild<KeyActionDialog*>(); dialog && dialog->isVisible())
                return dialog;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<KeyActionDialog*>(top); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    void applyType(KeyActionDialog* dialog, const QString& typeName)
    {
        // `comboRowOf` gives a negative row when no entry has that name; the assertion then stops
        // this helper before a bad row is chosen.
        const int row = comboRowOf(dialog->typeSelector(), typeName);
        ASSERT_GE(row, 0) << typeName.toStdString();
        chooseComboItem(dialog->typeSelector(), row);
        // Choosing a type must enable Apply, otherwise the click below would do nothing and the
        // test would check an unchanged key.
        ASSERT_TRUE(dialog->applyButton()->isEnabled());
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        // Deletes the closed dialog so later lookups cannot find it.
        flushDeletes();
    }

    // Clears the scripted answers and the log of asked questions, so the counts in one test do not
    // carry into the next.
    void TearDown() override { DialogScript::clear(); }

    KeymapPageContainer env;
};

TEST_F(KeymapPageTest, ShowsEveryKeyOfTheSelectedLayerWithItsLoadedBehavior)
{
    KeymapEditorPage page(env.container);
    page.resize(1100, 700);
    page.show();
    KeyboardLayoutView* keyboard = page.layerEditor()->keyboard();
    ASSERT_NE(keyboard, nullptr);
    // At this window size the keyboard drawing gets exactly this size.
    EXPECT_EQ(keyboard->size(), QSize(826, 330));
    ASSERT_FALSE(keyboard->keyViews().empty());
    for (QWidget* view : keyboard->keyViews()) {
        auto* cell = qobject_cast<LayerKeyCell*>(view);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->keyPosition().layer, 0);
        ASSERT_NE(cell->keycap(), nullptr);
        EXPECT_TRUE(sameBehavior(cell->keycap()->behavior(), keyAt(0, cell->keyPosition().index)));
        EXPECT_EQ(cell->capColour(), LayerKeyCell::idleColour);
    }
    EXPECT_EQ(page.tabs()->tabText(0), "LAYER");
    EXPECT_EQ(page.tabs()->tabText(1), "MACRO");
}

// The connected keyboard's cells are built before the first load, in turns of the event loop, so
// the load's end only shows them; the load keeps those very cells and each shows its loaded key.
TEST_F(KeymapPageTest, TheConnectedKeyboardsCellsAreBuiltBeforeTheFirstLoadAndTheLoadKeepsThem)
{
    auto& config = env.container.read<KorvaneConfigNotifier>();
    const KorvaneConfig loaded = *config.state();
    // Unloads the config first, so the page is built with a keyboard connected but nothing loaded.
    config.setFromOperation(std::nullopt);
    const std::int64_t productCode = loaded.firmware().productCode();
    ASSERT_TRUE(env.plug(productCode));
    const KorvaneLayoutUiConfig& drawing = findKeyboardModel(productCode).layoutUiConfig;
    // The expected number of cells is the number of key places the model's layout yields for its
    // key shape and padding.
    const std::size_t keys = placeLayoutKeys(drawing.layout, drawing.keycapShape, drawing.padding).size();

    KeymapEditorPage page(env.container);
    page.resize(1100, 700);
    page.show();
    // Before a load the editor has no keyboard view, even though cells are being prepared.
    EXPECT_EQ(page.layerEditor()->keyboard(), nullptr);
    // Cells are built over several turns of the event loop; this waits up to 20 s until all of
    // them exist.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.findChildren<LayerKeyCell*>().size() == qsizetype(keys); }, 20000));
    const QList<LayerKeyCell*> prepared = page.findChildren<LayerKeyCell*>();
    for (LayerKeyCell* cell : prepared)
        EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(page.layerEditor()->keyboard(), nullptr);

    // The load: the config comes back as an operation would set it, then the editors reset.
    config.setFromOperation(loaded);
    env.container.read<EditorService>().resetAllEditors();
    KeyboardLayoutView* keyboard = page.layerEditor()->keyboard();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_EQ(keyboard->keyViews().size(), keys);
    for (QWidget* view : keyboard->keyViews()) {
        auto* cell = qobject_cast<LayerKeyCell*>(view);
        ASSERT_NE(cell, nullptr);
        // Each shown cell must be one of the prepared objects, and the count check at the end
        // shows none were added.
        EXPECT_TRUE(prepared.contains(cell));
        EXPECT_TRUE(cell->isVisible());
        EXPECT_TRUE(cell->keycap()->isVisibleTo(cell));
        EXPECT_TRUE(sameBehavior(cell->keycap()->behavior(), keyAt(0, cell->keyPosition().index)));
    }
    EXPECT_EQ(page.findChildren<LayerKeyCell*>().size(), qsizetype(keys));
}

// The key picker's first page for the connected keyboard is built before the first load as well;
// the load shows those very keys, each with the key names and checks of the loaded model.
TEST_F(KeymapPageTest, ThePickersFirstPageIsBuiltBeforeTheFirstLoadAndTheLoadKeepsIt)
{
    auto& config = env.container.read<KorvaneConfigNotifier>();
    const KorvaneConfig loaded = *config.state();
    config.setFromOperation(std::nullopt);
    ASSERT_TRUE(env.plug(loaded.firmware().productCode()));

    KeymapEditorPage page(env.container);
    page.resize(1100, 700);
    page.show();
    KeyPickerPanel* picker = page.layerEditor()->picker();
    const auto preparedKeyboard = [&]() -> PickerKeyboard* {
        const QList<PickerKeyboard*> found = picker->findChildren<PickerKeyboard*>();
        // Ready only when the picker holds exactly one picker keyboard and that keyboard has built
        // its keys.
        return found.size() == 1 && found[0]->keyboard()->keysBuilt() ? found[0] : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return preparedKeyboard() != nullptr; }, 20000));
    PickerKeyboard* prepared = preparedKeyboard();
    const QList<PickerKeycap*> keys = prepared->findChildren<PickerKeycap*>();
    ASSERT_FALSE(keys.isEmpty());
    // Before the load the prepared keyboard is not registered under a category.
    EXPECT_EQ(picker->pickerKeyboard(KeyGroupCategory::isoJis), nullptr);

    config.setFromOperation(loaded);
    env.container.read<EditorService>().resetAllEditors();
    // The fixture's preset is the JIS model, whose first page is ISO/JIS.
    ASSERT_EQ(picker->pickerKeyboard(KeyGroupCategory::isoJis), prepared);
    // The page stack shows the prepared keyboard's grandparent, the page that wraps it.
    EXPECT_EQ(picker->pages()->currentWidget(), prepared->parentWidget()->parentWidget());
    EXPECT_TRUE(prepared->isVisible());
    EXPECT_EQ(prepared->findChildren<PickerKeycap*>(), keys);
    // The texts the loaded model gives each behavior; each prepared key must show them, with no
    // search hit or hiding left over.
    LoadedConfigKeycapTextsSource texts(env.container);
    for (PickerKeycap* key : keys) {
        EXPECT_EQ(key->content(), texts.contentOf(*key->behavior())) << key->behavior()->toString();
        EXPECT_FALSE(key->searchHit());
        EXPECT_FALSE(key->hiddenBySearch());
    }
}

TEST_F(KeymapPageTest, LayerChipsStackBottomUpWithTooltipsAndSelectTheLayerOfEveryCell)
{
    KeymapEditorPage page(env.container);
    page.show();
    const auto& chips = page.layerEditor()->layerSelector()->chips();
    ASSERT_GE(chips.size(), 2u);
    EXPECT_TRUE(chips[0]->selected());
    // Chip 0 lies lower on the page than chip 1 (a larger y), so the layers stack bottom-up.
    EXPECT_GT(chips[0]->mapTo(&page, QPoint()).y(), chips[1]->mapTo(&page, QPoint()).y());
    // 4 px above and below each chip: 8 between two chips, whether the column scrolls or not.
    for (std::size_t i = 1; i < chips.size(); ++i)
        EXPECT_EQ(chips[i - 1]->mapTo(&page, QPoint()).y() - chips[i]->mapTo(&page, QPoint()).y(),
            chips[i]->height() + 8)
            << "chips " << i - 1 << " and " << i;
    // The tooltip names the layer the chip edits.
    EXPECT_EQ(chips[1]->toolTip(), "Edit layer 1 .");
    QTest::mouseClick(chips[1], Qt::LeftButton);
    EXPECT_TRUE(chips[1]->selected());
    EXPECT_FALSE(chips[0]->selected());
    // After chip 1 is clicked, every cell points at layer 1 and shows layer 1's behavior.
    for (QWidget* view : page.layerEditor()->keyboard()->keyViews()) {
        auto* cell = qobject_cast<LayerKeyCell*>(view);
        EXPECT_EQ(cell->keyPosition().layer, 1);
        EXPECT_TRUE(sameBehavior(cell->keycap()->behavior(), keyAt(1, cell->keyPosition().index)));
    }
}

TEST_F(KeymapPageTest, ApplyingABehaviorEditsExactlyTheClickedKeyAndRedrawsOnlyItsCell)
{
    KeymapEditorPage page(env.container);
    page.resize(1100, 700);
    page.show();
    LayerEditorView* editor = page.layerEditor();
    const auto& views = editor->keyboard()->keyViews();
    // At least four keys, so that `views[2]` exists and there are other cells to check as
    // untouched.
    ASSERT_GT(views.size(), 3u);
    auto* target = qobject_cast<LayerKeyCell*>(views[2]);
    const int index = target->keyPosition().index;

    // Snapshots each key's behavior and cap pointer by key index, so changes and rebuilt caps can
    // be detected afterwards.
    std::map<int, BehaviorPtr> before;
    std::map<int, Keycap*> capsBefore;
    for (QWidget* view : views) {
        auto* cell = qobject_cast<LayerKeyCell*>(view);
        before[cell->keyPosition().index] = keyAt(0, cell->keyPosition().index);
        capsBefore[cell->keyPosition().index] = cell->keycap();
    }
    // The precondition that the target is not already CapsWord; otherwise the edit below could not
    // be told apart from no edit.
    ASSERT_NE(before[index]->type(), BehaviorType::capsWord);

    KeyActionDialog* dialog = clickCell(target);
    ASSERT_NE(dialog, nullptr);
    applyType(dialog, "CapsWord");

    EXPECT_EQ(keyAt(0, index)->type(), BehaviorType::capsWord);
    EXPECT_EQ(target->keycap()->behavior()->type(), BehaviorType::capsWord);
    // The same Keycap object must remain; only its behavior and colour change.
    EXPECT_EQ(target->keycap(), capsBefore[index]) << "an edit changes the cap in place";
    // The accent colour marks a key whose behavior differs from the loaded one.
    EXPECT_EQ(target->capColour(), UiTheme::current().accentLight());
    for (QWidget* view : views) {
        auto* cell = qobject_cast<LayerKeyCell*>(view);
        const int other = cell->keyPosition().index;
        if (other == index)
            continue;
        EXPECT_TRUE(sameBehavior(keyAt(0, other), before[other])) << other;
        EXPECT_EQ(cell->keycap(), capsBefore[other]) << "cell " << other << " was redrawn";
    }
    // Other layers keep the key.
    EXPECT_NE(keyAt(1, index)->type(), BehaviorType::capsWord);

    // Undo restores the model and the cap together, and the colour returns to idle.
    QTest::mouseClick(page.commandBar()->undoButton(), Qt::LeftButton);
    EXPECT_TRUE(sameBehavior(keyAt(0, index), before[index]));
    EXPECT_TRUE(sameBehavior(target->keycap()->behavior(), before[index]));
    EXPECT_EQ(target->capColour(), LayerKeyCell::idleColour);
}

TEST_F(KeymapPageTest, CancellingTheDialogChangesNothing)
{
    KeymapEditorPage page(env.container);
    page.show();
    // Uses the editor's `cell(0)` when it gives one, otherwise the first key view.
    auto* target = page.layerEditor()->cell(0) ? page.layerEditor()->cell(0)
                                               : qobject_cast<LayerKeyCell*>(page.layerEditor()->keyboard()->keyViews()[0]);
    const int index = target->keyPosition().index;
    const BehaviorPtr before = keyAt(0, index);
    KeyActionDialog* dialog = clickCell(target);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(sameBehavior(keyAt(0, index), before));
    // Cancelling must leave the keymap clean as well as the key unchanged.
    EXPECT_FALSE(env.container.watch<EditKeymapIsDirty>()->value());
}

TEST_F(KeymapPageTest, CommandsFollowTheSessionFlagsTheDirtyKeymapAndTheTab)
{
    KeymapEditorPage page(env.container);
    page.show();
    KeymapCommandBar* bar = page.commandBar();
    // Reads the five buttons in the same field order as `KeymapCommandEnablement`, so whole states
    // can be compared at once.
    const auto enabled = [bar] {
        return KeymapCommandEnablement{bar->uploadButton()->isEnabled(), bar->downloadButton()->isEnabled(),
            bar->undoButton()->isEnabled(), bar->discardButton()->isEnabled(), bar->resetButton()->isEnabled()};
    };

    // With product code 0 plugged, every command stays disabled.
    ASSERT_TRUE(env.plug(0));
    EXPECT_EQ(enabled(), (KeymapCommandEnablement{false, false, false, false, false}));

    ASSERT_TRUE(env.plug(jis));
    EXPECT_EQ(enabled(), (KeymapCommandEnablement{true, true, false, false, true}));
    // The upload badge shows only while there are edits to upload.
    EXPECT_FALSE(bar->uploadBadge()->isVisible());

    // Copies layer 1 key 5's behavior onto layer 0 key 0, which makes the keymap dirty.
    env.container.read<LayersEditor>().edit(KeyPosition{0, 0}, *keyAt(1, 5));
    EXPECT_EQ(enabled(), (KeymapCommandEnablement{true, true, true, true, true}));
    EXPECT_TRUE(bar->uploadBadge()->isVisible());

    // Switching to the macro tab sets the current view to macro, and undo, which works on layer
    // edits, disables.
    page.tabs()->setCurrentIndex(1);
    EXPECT_EQ(env.container.read<CurrentView>().state(), EditViewType::macro);
    EXPECT_FALSE(bar->undoButton()->isEnabled());
    page.tabs()->setCurrentIndex(0);

    ASSERT_TRUE(env.plug(us)); // the loaded JIS keymap on a US keyboard: edits only
    EXPECT_EQ(enabled(), (KeymapCommandEnablement{false, false, true, true, false}));

    // Starting an operation makes the session busy, and every command disables, matching the
    // "busy" row above.
    ASSERT_TRUE(env.plug(jis));
    env.operations->start();
    EXPECT_EQ(enabled(), (KeymapCommandEnablement{false, false, false, false, false}));
}

TEST_F(KeymapPageTest, DiscardDropsEveryEditWithoutAsking)
{
    KeymapEditorPage page(env.container);
    page.show();
    ASSERT_TRUE(env.plug(jis));
    const BehaviorPtr first = keyAt(0, 0);
    env.container.read<LayersEditor>().edit(KeyPosition{0, 0}, *keyAt(1, 5));
    env.container.read<LayersEditor>().edit(KeyPosition{0, 1}, *keyAt(1, 5));
    QTest::mouseClick(page.commandBar()->discardButton(), Qt::LeftButton);
    // An empty log of asked questions shows that discard asked nothing.
    EXPECT_TRUE(DialogScript::asked().empty());
    EXPECT_TRUE(sameBehavior(keyAt(0, 0), first));
    EXPECT_FALSE(env.container.watch<EditKeymapIsDirty>()->value());
}

TEST_F(KeymapPageTest, DownloadWithEditsAsksAndStopsOnCancelAndResetAlwaysAsks)
{
    KeymapEditorPage page(env.container);
    page.show();
    ASSERT_TRUE(env.plug(jis));
    env.container.read<LayersEditor>().edit(KeyPosition{0, 0}, *keyAt(1, 5));

    // The next question is answered "no"; the download must then stop, so the keymap stays dirty.
    DialogScript::answerNext(false);
    QTest::mouseClick(page.commandBar()->downloadButton(), Qt::LeftButton);
    EXPECT_EQ(DialogScript::asked().size(), 1u);
    EXPECT_TRUE(env.container.watch<EditKeymapIsDirty>()->value());

    // Reset asks as well, and declining it also keeps the edits.
    DialogScript::answerNext(false);
    QTest::mouseClick(page.commandBar()->resetButton(), Qt::LeftButton);
    ASSERT_EQ(DialogScript::asked().size(), 2u);
    EXPECT_EQ(DialogScript::asked().back(),
        "Reset the keymap of the currently connected keyboard to the initial factory defaults.");
    EXPECT_TRUE(env.container.watch<EditKeymapIsDirty>()->value());
}

// Where a key lies in the window, and whether two keys share a row (or a column) there.
QRect placeOf(const QWidget* key)
{
    // A key's rectangle in window coordinates, so keys under different parents can be compared.
    return QRect(key->mapTo(key->window(), QPoint(0, 0)), key->size());
}
bool sameRow(const QRect& a, const QRect& b)
{
    // Strict overlap of vertical spans. Example: with `a` at top 0 and height 40, `a.bottom()` is
    // 39; a key `b` starting at top 39 fails `b.top() < a.bottom()`, so keys that only touch are
    // not in the same row.
    return a.top() < b.bottom() && b.top() < a.bottom();
}
bool sameColumn(const QRect& a, const QRect& b)
{
    return a.left() < b.right() && b.left() < a.right();
}

// From `from`, an arrow reaches a key that way and level with it, with no level key between; in a
// row the opposite arrow leads back.
void expectArrowsMoveLevel(QWidget* from, const std::vector<QWidget*>& keys)
{
    // One arrow direction: the key to press, its opposite, whether it moves along a row, and the
    // sign that turns a position difference into distance ahead.
    struct Way {
        Qt::Key key;
        Qt::Key back;
        bool across;
        int sign;
    };
    const Way ways[] = {{Qt::Key_Right, Qt::Key_Left, true, 1}, {Qt::Key_Left, Qt::Key_Right, true, -1},
        {Qt::Key_Down, Qt::Key_Up, false, 1}, {Qt::Key_Up, Qt::Key_Down, false, -1}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.key);
        // The focus returns to `from` before each arrow, so every direction starts from the same
        // key.
        from->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(from->hasFocus());
        QTest::keyClick(from, way.key);
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, from) << "the focus stayed";
        ASSERT_TRUE(std::find(keys.begin(), keys.end(), to) != keys.end()) << "the focus left the keys";
        const QRect a = placeOf(from);
        const QRect b = placeOf(to);
        // Signed distance of r's centre ahead of `from` in this direction. Example: with `a`
        // centred at x 100 and `r` at x 140, Right gives 40 and Left gives -40.
        const auto ahead = [&](const QRect& r) {
            return way.sign * (way.across ? r.center().x() - a.center().x() : r.center().y() - a.center().y());
        };
        const auto level = [&](const QRect& r) { return way.across ? sameRow(a, r) : sameColumn(a, r); };
        EXPECT_TRUE(level(b));
        EXPECT_GT(ahead(b), 0);
        for (QWidget* other : keys) {
            // No other visible level key may lie strictly nearer ahead than the one reached.
            if (other != to && other->isVisible() && level(placeOf(other)) && ahead(placeOf(other)) > 0) {
                EXPECT_GE(ahead(placeOf(other)), ahead(b)) << "a nearer key lies that way";
            }
        }
        // Along a row the way back is the same; between staggered rows it may be the other key
        // of two that overlap alike.
        QTest::keyClick(to, way.back);
        // Only moves along a row must come back exactly; between staggered rows the way back may
        // land on another key.
        if (way.across) {
            EXPECT_EQ(QApplication::focusWidget(), from) << "the opposite arrow did not lead back";
        }
    }
}

// A key with keys on every side, near the middle of the drawing.
QWidget* middleKey(const std::vector<QWidget*>& keys)
{
    // The union of all key rectangles; its centre is the middle of the drawing.
    QRect all;
    for (QWidget* key : keys)
        all |= placeOf(key);
    QWidget* best = nullptr;
    // Picks the key whose centre is nearest that middle by Manhattan distance; because the
    // comparison is strict, the first key found wins a tie.
    for (QWidget* key : keys)
        if (!best || (placeOf(key).center() - all.center()).manhattanLength() < (placeOf(best).center() - all.center()).manhattanLength())
            best = key;
    return best;
}

TEST_F(KeymapPageTest, ArrowKeysMoveTheFocusToTheNearestKeyThatWayOnTheLayerAndInThePicker)
{
    KeymapEditorPage page(env.container);
    page.resize(1300, 890);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    // An active window is needed for the key clicks to move the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));

    const std::vector<QWidget*> cells = page.layerEditor()->keyboard()->keyViews();
    ASSERT_FALSE(cells.empty());
    {
        SCOPED_TRACE("layer keys");
        expectArrowsMoveLevel(middleKey(cells), cells);
    }
    PickerKeyboard* picker = page.layerEditor()->picker()->findChild<PickerKeyboard*>();
    ASSERT_NE(picker, nullptr);
    // The picker builds its keyboard after showing; this waits until that keyboard exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->isVisible() && picker->keyboard(); }));
    const QList<PickerKeycap*> found = picker->findChildren<PickerKeycap*>();
    std::vector<QWidget*> pickerKeys;
    // Only visible picker keys count, since hidden ones cannot take the focus.
    for (PickerKeycap* key : found)
        if (key->isVisible())
            pickerKeys.push_back(key);
    ASSERT_FALSE(pickerKeys.empty());
    {
        SCOPED_TRACE("picker keys");
        expectArrowsMoveLevel(middleKey(pickerKeys), pickerKeys);
    }
}

// Return alone does not erase the keyboard: the reset question starts on "Cancel".
TEST_F(KeymapPageTest, TheResetQuestionStartsOnCancelSoReturnCancels)
{
    KeymapEditorPage page(env.container);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    ASSERT_TRUE(env.plug(jis));
    QString focused;
    // Runs inside the modal loop that the reset click starts. It waits for the question, records
    // which button holds the focus, then presses Return.
    QTimer::singleShot(0, &page, [&] {
        ContentDialog* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = page.findChild<ContentDialog*>()) && dialog->isVisible(); }));
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        focused = button ? button->text() : QString();
        QTest::keyClick(page.windowHandle(), Qt::Key_Return);
    });
    // Returns only after the dialog closes, so `focused` has been set by then.
    QTest::mouseClick(page.commandBar()->resetButton(), Qt::LeftButton);
    EXPECT_EQ(focused, "Cancel");
    // After Return the question is gone or hidden.
    EXPECT_FALSE(page.findChild<ContentDialog*>() && page.findChild<ContentDialog*>()->isVisible());
}

} // namespace
} // namespace korvane

namespace {

// A cell is a button named by its layer, its key and what its cap shows, described by the cap's
// tooltip, pressed as a click; the picker's keys and search box are named by what they show.
TEST_F(KeymapPageTest, KeyCellsAndPickerKeysAreNamedForAssistiveTechnologyInBothLanguages)
{
    KeymapEditorPage page(env.container);
    page.resize(1100, 700);
    page.show();
    const auto cells = page.layerEditor()->keyboard()->keyViews();
    ASSERT_FALSE(cells.empty());
    struct Case {
        AppLocale locale;
        QString pattern;
    };
    // Each pattern takes the layer, the key index and the cap's shown text, in that order.
    for (const Case& c : {Case{AppLocale::en, "Layer %1, key %2: %3"}, Case{AppLocale::ja, QString::fromUtf8("レイヤー %1、キー %2: %3")}}) {
        bool switched = false;
        // The locale switch reports its end through the callback; the wait lets the new texts
        // arrive.
        TranslationRegistry::instance().setLocale(c.locale, [&](AppLocale) { switched = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return switched; }));
        for (int layer : {0, 1}) {
            QTest::mouseClick(page.layerEditor()->layerSelector()->chips()[layer], Qt::LeftButton);
            for (QWidget* view : cells) {
                auto* cell = qobject_cast<LayerKeyCell*>(view);
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(cell);
                ASSERT_NE(node, nullptr);
                const QString shown = QString::fromStdString(keycapShownText(cell->keycap()->content()));
                ASSERT_FALSE(shown.isEmpty());
                // The three `arg` calls fill %1, %2 and %3 in turn.
                EXPECT_EQ(node->text(QAccessible::Name), c.pattern.arg(layer).arg(cell->keyPosition().index).arg(shown));
                EXPECT_EQ(node->text(QAccessible::Description), cell->keycap()->toolTip());
                EXPECT_EQ(node->role(), QAccessible::Button);
                // The cell is a single node; its cap's parts are not exposed as children.
                EXPECT_EQ(node->childCount(), 0);
            }
        }
    }
    // Returns to layer 0 and English, so the name check below reads English names on layer 0.
    QTest::mouseClick(page.layerEditor()->layerSelector()->chips()[0], Qt::LeftButton);
    bool back = false;
    TranslationRegistry::instance().setLocale(AppLocale::en, [&](AppLocale) { back = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return back; }));

    // The letter Q on layer 0, as a screen reader reads it.
    QStringList names;
    for (QWidget* view : cells)
        names << QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name);
    // Exactly one cell on layer 0 must read as the letter Q.
    EXPECT_EQ(names.filter(QRegularExpression("^Layer 0, key \\d+: Q$")).size(), 1) << names.join("; ").toStdString();

    // Pressing the cell as assistive technology does opens its dialog.
    auto* first = qobject_cast<LayerKeyCell*>(cells.front());
    // The press action must exist and open the dialog, as a click would.
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(first)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    KeyActionDialog* dialog = nullptr;
    // The dialog may appear after a turn of the event loop, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = top->findChild<KeyActionDialog*>(); found && found->isVisible())
                dialog = found;
        return dialog != nullptr;
    }));
    // Its key-code box and the icons in it by the box's title; once it holds a text, Qt's clear
    // button shows, named "Clear".
    QStringList boxes;
    for (KeycodeSuggestBox* box : dialog->findChildren<KeycodeSuggestBox*>()) {
        if (!box->isVisible())
            continue;
        auto* edit = box->findChild<QLineEdit*>();
        // Entering text makes the line edit's clear button appear, so its name joins the icon
        // list.
        edit->setText("a");
        QStringList icons;
        for (QToolButton* button : edit->findChildren<QToolButton*>())
            if (button->isVisible())
                icons << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        // Sorted so the expected string does not depend on child order.
        icons.sort();
        boxes << QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name) + ": " + icons.join(", ");
    }
    // Exactly one visible key-code box is expected, named "Key code", with a clear button and an
    // icon of the same name.
    EXPECT_EQ(boxes.join("; ").toStdString(), "Key code: Clear, Key code");
    // Closes the dialog and deletes it before the picker is checked.
    dialog->reject();
    flushDeletes();

    // The picker's keys by what they show; its search box and clear button by their texts.
    const auto pickerKeys = page.layerEditor()->picker()->findChildren<PickerKeycap*>();
    ASSERT_FALSE(pickerKeys.empty());
    for (PickerKeycap* key : pickerKeys) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(key);
        // Each picker key's accessible name is the text its cap shows, and that text is never
        // empty.
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromStdString(keycapShownText(key->content())));
        EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
    }
    KeyPickerSearchBox* search = page.layerEditor()->picker()->searchBox();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(search)->text(QAccessible::Name), "Search keys");
    QStringList buttons;
    for (QToolButton* button : search->findChildren<QToolButton*>())
        buttons << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    buttons.sort();
    // The search box holds exactly these two named buttons, compared after sorting.
    EXPECT_EQ(buttons, (QStringList{"Clear search", "Search keys"}));
}

} // namespace
