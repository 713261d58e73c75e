/*
 * Drives a real KeymapEditorPage on screen through its key picker: the category chips, the search
 * box, the lazily built group trees, the picker keyboard grid and dragging picker keys onto layer
 * cells. KeyPickerTest builds and shows a page for each test from a KeymapPageContainer and
 * reaches the picker through the layer editor. Tests feed real Qt input (mouse clicks, key clicks,
 * drag events sent straight to widgets), then check widget state and the behaviors read back from
 * the container. KeyPickerDragTest adds helpers that find a volume key in the quantum tree and
 * replay a drag's enter, move and drop on a cell.
 */
#include "support/keymap_page_container.h"

#include "editor/drawing/keyboard_layout_view.h"
#include "editor/drawing/keycap_texts_source.h"
#include "editor/key_picker/behavior_mime_data.h"
#include "editor/key_picker/key_group_section.h"
#include "editor/key_picker/key_group_tree.h"
#include "editor/key_picker/key_picker_panel.h"
#include "editor/key_picker/key_picker_search_box.h"
#include "editor/key_picker/picker_keyboard.h"
#include "editor/key_picker/picker_keycap.h"
#include "editor/keymap_page/keymap_command_bar.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/keymap_page/layer_key_cell.h"
#include "key_action_fixture.h"
#include "model/behavior/behaviors.h"
#include "model/edit/key_position.h"
#include "model/layout/keyboard_layouts.h"
#include "state/dirty_flags.h"
#include "state/keygroups/current_category_notifier.h"
#include "state/layer_key_providers.h"
#include "state/layers_editor.h"
#include "ui/custom_choice_chip.h"
#include "ui/expander.h"
#include "ui/ui_theme.h"

#include <QAction>
#include <QDrag>
#include <QMimeData>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace korvane {
namespace {

using testing::flushDeletes;
using testing::KeymapPageContainer;

// Colour every picker key should have with no hover or search; faded keys keep its RGB and only
// lower their alpha.
const QColor pickerBase(0x09, 0x09, 0x09);

// Collects every PickerKeycap below widget at any depth, as a vector, so lists can be compared
// with == and iterated directly.
std::vector<PickerKeycap*> keycapsIn(QWidget* widget)
{
    const auto found = widget->findChildren<PickerKeycap*>();
    return {found.begin(), found.end()};
}

class KeyPickerTest : public ::testing::Test {
protected:
    // Waits until the window is exposed, so that layout and show-time work have run before any
    // test clicks or measures.
    void SetUp() override
    {
        page = std::make_unique<KeymapEditorPage>(env.container);
        page->resize(1300, 890);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        picker = page->layerEditor()->picker();
        ASSERT_NE(picker, nullptr);
    }

    // Destroying the page first and then delivering deferred deletes keeps widgets scheduled with
    // deleteLater from outliving the page into the next test.
    void TearDown() override
    {
        page.reset();
        flushDeletes();
    }

    // Sends one key event per character to the search box, as a user typing would.
    void type(const QString& text) { QTest::keyClicks(picker->searchBox(), text); }

    QString chipText(KeyGroupCategory category) const { return picker->chip(category)->text(); }

    // Reads what the container holds at that layer and key index, the edited keymap rather than
    // what a cell draws.
    BehaviorPtr keyAt(int layer, int index)
    {
        return env.container.watch<LayerKeyBehavior>(KeyPosition{layer, index})->value();
    }

    // Keycaps on every page of the stacked pages, including pages that are not current.
    std::vector<PickerKeycap*> allKeycaps() const { return keycapsIn(picker->pages()); }

    KeymapPageContainer env;
    std::unique_ptr<KeymapEditorPage> page;
    KeyPickerPanel* picker = nullptr;
};

TEST_F(KeyPickerTest, ChipsShowPlainLabelsWithoutSearchAndEveryCategorysCountDuringOne)
{
    struct Case {
        const char* text;
        std::map<KeyGroupCategory, QString> labels;
    };
    const std::vector<Case> cases{
        {"", {{KeyGroupCategory::ansi, "ANSI"}, {KeyGroupCategory::isoJis, "ISO/JIS"}, {KeyGroupCategory::quantum, "Quantum"}, {KeyGroupCategory::device, "Device"}}},
        // The two volume keys of the media group, nothing in the grids or among the device keys.
        {"vol", {{KeyGroupCategory::ansi, "ANSI (0)"}, {KeyGroupCategory::isoJis, "ISO/JIS (0)"}, {KeyGroupCategory::quantum, "Quantum (2)"}, {KeyGroupCategory::device, "Device (0)"}}},
        // Bluetooth entries only: every other category shows its 0.
        {"bt", {{KeyGroupCategory::ansi, "ANSI (0)"}, {KeyGroupCategory::isoJis, "ISO/JIS (0)"}, {KeyGroupCategory::quantum, "Quantum (0)"}, {KeyGroupCategory::device, "Device (14)"}}},
        {"zzz", {{KeyGroupCategory::ansi, "ANSI (0)"}, {KeyGroupCategory::isoJis, "ISO/JIS (0)"}, {KeyGroupCategory::quantum, "Quantum (0)"}, {KeyGroupCategory::device, "Device (0)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clearing first starts each case from an empty search, so counts never carry over from
        // the previous text; any non-empty text, even one with no match, turns every label into a
        // count.
        picker->searchBox()->clear();
        type(c.text);
        for (const auto& [category, label] : c.labels)
            EXPECT_EQ(chipText(category), label) << toString(category);
    }
}

TEST_F(KeyPickerTest, SearchTintsHitsFadesTheRestAndClearingRestoresColoursAndLabels)
{
    // Clicking every chip in turn gets each category's page built, so the search below reaches
    // keys of all categories.
    for (KeyGroupCategory category : allKeyGroupCategories)
        QTest::mouseClick(picker->chip(category), Qt::LeftButton);
    type("vol");
    const UiTheme& theme = UiTheme::current();
    int hits = 0;
    for (PickerKeycap* cap : allKeycaps()) {
        // A hit is identified by behavior, not by label: a key press whose first key has one of
        // the two codes taken here as the volume keys.
        const bool volume = cap->behavior()->type() == BehaviorType::keyPress
            && (cap->behavior()->firstKey()->code() == 0x0C00E9 || cap->behavior()->firstKey()->code() == 0x0C00EA);
        if (volume) {
            ++hits;
            EXPECT_TRUE(cap->searchHit());
            // A hit's colour is what pickerKeycapColour gives for a search hit without hover, and
            // it must differ from the plain base.
            EXPECT_EQ(cap->colour(), pickerKeycapColour(pickerBase, true, false, false, theme));
            EXPECT_NE(cap->colour(), pickerBase);
            EXPECT_EQ(cap->labelBackground(), pickerLabelBackground(true, theme));
            EXPECT_FALSE(cap->toolTip().isEmpty());
        } else if (cap->behavior()->type() == BehaviorType::keyPress) {
            EXPECT_TRUE(cap->hiddenBySearch());
            // Key presses that do not match fade to about 10% alpha; the 1/255 tolerance allows
            // for alpha rounding, and behaviors other than key presses are not checked.
            EXPECT_NEAR(cap->colour().alphaF(), 0.1, 1.0 / 255);
        }
    }
    // Exactly two volume keys across all categories, matching the Quantum (2) count in the chip
    // test.
    EXPECT_EQ(hits, 2);

    // Triggering the clear action, as its button in the box would, must empty the text, restore
    // the plain chip labels and reset every keycap's colour and label background.
    picker->searchBox()->clearAction()->trigger();
    EXPECT_TRUE(picker->searchBox()->text().isEmpty());
    EXPECT_EQ(chipText(KeyGroupCategory::quantum), "Quantum");
    EXPECT_EQ(chipText(KeyGroupCategory::ansi), "ANSI");
    for (PickerKeycap* cap : allKeycaps()) {
        EXPECT_FALSE(cap->searchHit());
        EXPECT_FALSE(cap->hiddenBySearch());
        EXPECT_EQ(cap->colour(), pickerBase) << cap->behavior()->toString();
        EXPECT_FALSE(cap->labelBackground().has_value());
    }
}

// A search hides nothing: every key of the chosen category stays in its place, exactly as many
// keys as its chip counts are tinted as hits, the rest are faded, and every group keeps its open
// heading, also a group without a single hit.
TEST_F(KeyPickerTest, SearchTintsAsManyKeysAsTheChipCountsAndFadesTheRestInPlace)
{
    struct Case {
        const char* text;
        KeyGroupCategory category;
        int hits;
    };
    const std::vector<Case> cases{
        {"vol", KeyGroupCategory::quantum, 2},
        {"vol", KeyGroupCategory::ansi, 0},
        {"vol", KeyGroupCategory::isoJis, 0},
        {"bt", KeyGroupCategory::device, 14},
        {"bt", KeyGroupCategory::quantum, 0},
    };
    const UiTheme& theme = UiTheme::current();
    // Each case clears the search before switching category and only then types, so the count and
    // styling are checked for one category at a time.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + toString(c.category));
        picker->searchBox()->clear();
        QTest::mouseClick(picker->chip(c.category), Qt::LeftButton);
        QWidget* shown = picker->pages()->currentWidget();
        // Keycaps are collected before typing, so the checks below prove the same widgets stay
        // visible rather than being rebuilt or hidden.
        const std::vector<PickerKeycap*> caps = keycapsIn(shown);
        ASSERT_FALSE(caps.empty());
        type(c.text);
        EXPECT_TRUE(chipText(c.category).endsWith(QStringLiteral(" (%1)").arg(c.hits)))
            << chipText(c.category).toStdString();
        int hits = 0;
        for (PickerKeycap* cap : caps) {
            EXPECT_TRUE(cap->isVisibleTo(shown)) << cap->behavior()->toString();
            // During a search every key is exactly one of hit or faded, never both and never
            // neither.
            EXPECT_NE(cap->searchHit(), cap->hiddenBySearch()) << cap->behavior()->toString();
            if (cap->searchHit()) {
                ++hits;
                EXPECT_EQ(cap->colour(), pickerKeycapColour(pickerBase, true, false, false, theme));
                EXPECT_EQ(cap->labelBackground(), pickerLabelBackground(true, theme));
            } else {
                // A faded key keeps the base RGB and changes only its alpha.
                EXPECT_EQ(cap->colour().rgb(), pickerBase.rgb());
                EXPECT_NEAR(cap->colour().alphaF(), 0.1, 1.0 / 255);
                EXPECT_FALSE(cap->labelBackground().has_value());
            }
        }
        EXPECT_EQ(hits, c.hits);
        // Every expander on the page stays visible and open, including those whose group has no
        // hit.
        for (Expander* expander : shown->findChildren<Expander*>()) {
            EXPECT_TRUE(expander->isVisibleTo(shown)) << expander->headerButton()->text().toStdString();
            EXPECT_TRUE(expander->isExpanded()) << expander->headerButton()->text().toStdString();
        }
    }
}

TEST_F(KeyPickerTest, TypingRestylesTheKeysItHasAndCreatesNone)
{
    for (KeyGroupCategory category : allKeyGroupCategories)
        QTest::mouseClick(picker->chip(category), Qt::LeftButton);
    const std::vector<PickerKeycap*> before = allKeycaps();
    // Counting every widget under the picker catches restyling that creates and deletes helper
    // widgets, which comparing keycap pointers alone would miss.
    const int widgets = static_cast<int>(picker->findChildren<QWidget*>().size());
    // Two separate typings give the texts "e" and then "es", so the picker restyles more than
    // once.
    type("e");
    type("s");
    picker->searchBox()->clear();
    // The same keycap pointers in the same order: no keycap was replaced.
    EXPECT_EQ(allKeycaps(), before);
    EXPECT_EQ(static_cast<int>(picker->findChildren<QWidget*>().size()), widgets);
}

TEST_F(KeyPickerTest, CategoryStartsAtTheModelsGridAndSurvivesLeavingThePageButTheSearchDoesNot)
{
    // The fixture loads the JIS preset.
    EXPECT_TRUE(picker->chip(KeyGroupCategory::isoJis)->selected());
    // Page index 1 is the ISO/JIS page and 3 the device page, so selecting a chip and switching
    // the stacked pages go together.
    EXPECT_EQ(picker->pages()->currentIndex(), 1);
    QTest::mouseClick(picker->chip(KeyGroupCategory::device), Qt::LeftButton);
    EXPECT_TRUE(picker->chip(KeyGroupCategory::device)->selected());
    EXPECT_FALSE(picker->chip(KeyGroupCategory::isoJis)->selected());
    EXPECT_EQ(picker->pages()->currentIndex(), 3);
    type("vol");

    // Leaving the kept page hides it; the next visit finds the search empty.
    page->hide();
    page->show();
    EXPECT_TRUE(picker->searchBox()->text().isEmpty());
    EXPECT_EQ(chipText(KeyGroupCategory::device), "Device");
    EXPECT_TRUE(picker->chip(KeyGroupCategory::device)->selected());
    for (PickerKeycap* cap : allKeycaps())
        ASSERT_FALSE(cap->hiddenBySearch()) << cap->behavior()->toString();
    type("vol");

    // A new page built from the same container still selects device, so the category is kept in
    // the container while the search is not.
    page.reset();
    flushDeletes();
    page = std::make_unique<KeymapEditorPage>(env.container);
    page->show();
    picker = page->layerEditor()->picker();
    EXPECT_TRUE(picker->chip(KeyGroupCategory::device)->selected());
    EXPECT_TRUE(picker->searchBox()->text().isEmpty());
    EXPECT_EQ(chipText(KeyGroupCategory::device), "Device");
    for (PickerKeycap* cap : allKeycaps())
        ASSERT_FALSE(cap->hiddenBySearch()) << cap->behavior()->toString();
}

TEST_F(KeyPickerTest, LayerGroupsSitInOneLayerExpanderAsSectionsWithTheRestOfTheirNames)
{
    // The quantum tree stays null until its chip is clicked: trees are built on the first show of
    // their category.
    EXPECT_EQ(picker->groupTree(KeyGroupCategory::quantum), nullptr) << "built before it was shown";
    QTest::mouseClick(picker->chip(KeyGroupCategory::quantum), Qt::LeftButton);
    KeyGroupTree* tree = picker->groupTree(KeyGroupCategory::quantum);
    ASSERT_NE(tree, nullptr);
    Expander* layer = nullptr;
    // Finds the expander by its header text; if several matched, the last one found wins.
    for (Expander* expander : tree->findChildren<Expander*>())
        if (expander->headerButton()->text() == "Layer")
            layer = expander;
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isExpanded());
    std::vector<QString> titles;
    for (KeyGroupSection* section : layer->findChildren<KeyGroupSection*>())
        titles.push_back(section->title());
    // Section titles are what is left of the group names below the Layer heading, in the group
    // list's order.
    EXPECT_EQ(titles, (std::vector<QString>{"To Layer", "Toggle Layer", "Layer Tap", "Momentary Layer"}));
    for (KeyGroupSection* section : layer->findChildren<KeyGroupSection*>()) {
        ASSERT_NE(section->expander(), nullptr);
        EXPECT_TRUE(section->expander()->isExpanded());
        EXPECT_EQ(section->keycaps().size(), 8u) << section->title().toStdString();
    }
    // Single-part groups stay at the top level.
    std::vector<QString> topSections;
    // sections() may hold null entries, so those are skipped along with the sections inside the
    // Layer expander.
    for (KeyGroupSection* section : tree->sections())
        if (section && !layer->isAncestorOf(section))
            topSections.push_back(section->title());
    EXPECT_EQ(topSections, (std::vector<QString>{"Advanced", "Media", "Language", "Display", "Mac OS", "Ext Function", "Macro"}));
}

// Geometry of widget in page coordinates, so widgets with different parents can be checked for
// overlap.
QRect rectInPage(const QWidget* page, const QWidget* widget)
{
    return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

// The page's area at the narrow window sizes, the minimum among them: the layer keyboard, the
// search row with its chips (wrapped or not) and the picker's keys keep apart; what does not fit
// scrolls instead of being drawn over.
TEST_F(KeyPickerTest, NarrowPagesKeepTheLayerKeyboardTheSearchRowAndThePickerKeysApart)
{
    // The full size comes last and puts the page back to the fixture's size after the narrow ones.
    for (const QSize size : {QSize(560, 740), QSize(400, 700), QSize(350, 640), QSize(1300, 890)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        page->resize(size);
        ASSERT_NE(page->layerEditor()->keyboard(), nullptr);
        // What overlaps or is too low; the width-dependent rearrangements take some turns of
        // the event loop, so it is asked again until it finds nothing (or 20 s have passed).
        const auto overlaps = [&] {
            QStringList found;
            const QWidget* pageWidget = page.get();
            const QRect keyboard = rectInPage(pageWidget, page->layerEditor()->keyboard());
            // Index 0 is the search box and every chip follows in category order; the numbers in
            // the messages refer to this list.
            std::vector<QRect> row{rectInPage(pageWidget, picker->searchBox())};
            for (KeyGroupCategory category : allKeyGroupCategories)
                row.push_back(rectInPage(pageWidget, picker->chip(category)));
            const QRect keys = rectInPage(pageWidget, picker->pages());
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (row[i].intersects(keyboard))
                    found << QString("row %1 on the layer keyboard").arg(i);
                if (row[i].intersects(keys))
                    found << QString("row %1 on the picker's keys").arg(i);
                for (std::size_t j = i + 1; j < row.size(); ++j)
                    if (row[i].intersects(row[j]))
                        found << QString("row %1 on row %2").arg(i).arg(j);
            }
            if (keys.intersects(keyboard))
                found << "the picker's keys on the layer keyboard";
            // The picker's keys must also keep their minimum height and stay above 100 px, so the
            // layout cannot escape an overlap by squashing them.
            if (picker->pages()->height() < picker->pages()->minimumHeight() || picker->pages()->height() <= 100)
                found << QString("the picker's keys %1 px high").arg(picker->pages()->height());
            return found;
        };
        // What is left when the time is up is reported below.
        static_cast<void>(QTest::qWaitFor([&] { return overlaps().isEmpty(); }, 20000));
        // Comparing with an empty string makes gtest print every remaining problem, joined by
        // semicolons.
        EXPECT_EQ(overlaps().join("; ").toStdString(), "");
    }
}

TEST(PickerKeyboardTest, APositionBeyondTheGroupListShowsANoneKeycap)
{
    KeymapPageContainer env;
    // Keycap texts come from the container's loaded configuration, which KeymapPageContainer
    // provides.
    auto texts = std::make_shared<LoadedConfigKeycapTextsSource>(env.container);
    // A single ANSI group with only five key presses, far fewer entries than the layout has
    // positions.
    FilteredKeyCategory category{KeyGroupCategory::ansi, {{"ANSI", {}}}};
    for (int i = 0; i < 5; ++i)
        category.groups[0].entries.push_back({true, KeyPressBehavior::of({0x070004 + i, 0})});
    PickerKeyboard keyboard(ansiPickerLayout(), category, "ANSI", false, texts);
    ASSERT_NE(keyboard.keycap(4), nullptr);
    EXPECT_EQ(keyboard.keycap(4)->behavior()->type(), BehaviorType::keyPress);
    // Row 1 starts at index 22, far beyond the five entries.
    for (int index : {5, 22, 40, 130}) {
        // Indices with no position in the layout give null and are skipped; 22 is checked as
        // present below.
        PickerKeycap* cap = keyboard.keycap(index);
        if (!cap)
            continue;
        EXPECT_EQ(cap->behavior()->type(), BehaviorType::none) << index;
        EXPECT_FALSE(cap->hiddenBySearch());
    }
    ASSERT_NE(keyboard.keycap(22), nullptr);
    // During a search the placeholder counts as visible, so it is a hit.
    keyboard.apply(category, true);
    EXPECT_TRUE(keyboard.keycap(22)->searchHit());
}

class KeyPickerDragTest : public KeyPickerTest {
protected:
    // Cell at the given view position of the layer editor's keyboard; the cast yields null if that
    // view is not a LayerKeyCell.
    LayerKeyCell* cellAt(std::size_t view)
    {
        return qobject_cast<LayerKeyCell*>(page->layerEditor()->keyboard()->keyViews().at(view));
    }

    // Hands the data to the cell as Qt's drag does: enter, move, then drop.
    bool dropOn(LayerKeyCell* cell, const QMimeData* data, bool* acceptedEnter = nullptr)
    {
        // All three events go to the cell's centre, as a pointer resting over it would send them.
        const QPoint at = cell->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &enter);
        if (acceptedEnter)
            *acceptedEnter = enter.isAccepted();
        // The white highlight is sampled right after the enter, before move and drop, because the
        // drop recolours the cell.
        const bool whiteWhileOver = cell->capColour() == QColor(Qt::white);
        // A refused enter ends the replay, since Qt sends no move or drop to a widget that refused
        // the enter.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &drop);
        // Success needs both the highlight while over the cell and an accepted drop.
        return whiteWhileOver && drop.isAccepted();
    }

    PickerKeycap* volumeUp()
    {
        // Clicking the chip shows the quantum page and builds its tree, which is null before.
        QTest::mouseClick(picker->chip(KeyGroupCategory::quantum), Qt::LeftButton);
        for (PickerKeycap* cap : keycapsIn(picker->groupTree(KeyGroupCategory::quantum))) {
            // firstKey can be null for behaviors without a key, so it is checked before its code
            // is read.
            if (cap->behavior()->firstKey() && cap->behavior()->firstKey()->code() == 0x0C00E9) {
                // Scrolled into view, where a pointer can reach it.
                qobject_cast<QScrollArea*>(picker->pages()->currentWidget())->ensureWidgetVisible(cap);
                return cap;
            }
        }
        // Null when no volume key is found; callers assert on it.
        return nullptr;
    }
};

TEST_F(KeyPickerDragTest, APickerKeyDroppedOnACellEditsExactlyThatKeyAndUndoRestoresIt)
{
    PickerKeycap* source = volumeUp();
    ASSERT_NE(source, nullptr);
    LayerKeyCell* target = cellAt(5);
    const int index = target->keyPosition().index;
    // Snapshot of layer 0 for every cell on screen, keyed by key index, used later to prove that
    // only the target changed.
    std::map<int, BehaviorPtr> before;
    for (QWidget* view : page->layerEditor()->keyboard()->keyViews()) {
        const int i = qobject_cast<LayerKeyCell*>(view)->keyPosition().index;
        before[i] = keyAt(0, i);
    }
    // The target must not already hold volume up, or a working drop could not be told from no
    // change at all.
    ASSERT_FALSE(sameBehavior(before[index], source->behavior()));

    // The drag's own data: what the picker key starts, the cell receives.
    QDrag* drag = source->newDrag(QPoint(3, 4));
    EXPECT_EQ(drag->hotSpot(), QPoint(3, 4));
    EXPECT_EQ(drag->pixmap().deviceIndependentSize().toSize(), source->size());
    EXPECT_TRUE(dropOn(target, drag->mimeData()));
    // Once the drop is done the cell no longer reports a drag over it.
    EXPECT_FALSE(target->dragOver());

    EXPECT_TRUE(sameBehavior(keyAt(0, index), source->behavior()));
    EXPECT_TRUE(sameBehavior(target->keycap()->behavior(), source->behavior()));
    // After the drop the cell shows the accent colour of an edited key; undo returns it to
    // idleColour.
    EXPECT_EQ(target->capColour(), UiTheme::current().accentLight());
    EXPECT_TRUE(env.container.watch<EditKeymapIsDirty>()->value());
    EXPECT_TRUE(page->commandBar()->undoButton()->isEnabled());
    for (const auto& [i, behavior] : before) {
        if (i != index) {
            EXPECT_TRUE(sameBehavior(keyAt(0, i), behavior)) << i;
        }
    }
    // The edit goes to layer 0 only; the same index on layer 1 does not receive the behavior.
    EXPECT_FALSE(sameBehavior(keyAt(1, index), source->behavior()));

    QTest::mouseClick(page->commandBar()->undoButton(), Qt::LeftButton);
    EXPECT_TRUE(sameBehavior(keyAt(0, index), before[index]));
    EXPECT_EQ(target->capColour(), LayerKeyCell::idleColour);
    delete drag;
}

TEST_F(KeyPickerDragTest, ACellTurnsWhiteOnlyWhileAPickerKeyIsOverIt)
{
    LayerKeyCell* cell = cellAt(3);
    // The data comes straight from newBehaviorMimeData, not from a picker drag, so any readable
    // behavior payload is enough to light the cell.
    std::unique_ptr<QMimeData> data(newBehaviorMimeData(*Behavior::create(BehaviorType::capsWord, 0, 0)));
    Keycap* cap = cell->keycap();
    QDragEnterEvent enter(cell->rect().center(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(cell->capColour(), QColor(Qt::white));
    EXPECT_EQ(cell->keycap(), cap) << "the cap is recoloured, not replaced";
    // A leave without a drop restores idleColour and keeps the same keycap object.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(cell, &leave);
    EXPECT_EQ(cell->capColour(), LayerKeyCell::idleColour);
    EXPECT_EQ(cell->keycap(), cap);
}

TEST_F(KeyPickerDragTest, ForeignOrUnreadableDataIsRefusedAndChangesNothing)
{
    LayerKeyCell* cell = cellAt(4);
    const int index = cell->keyPosition().index;
    const BehaviorPtr before = keyAt(0, index);
    struct Case {
        const char* name;
        const char* format;
        QByteArray bytes;
    };
    // Each case is refused at a different step: the plain-text one carries well-formed JSON, so
    // only its format makes it foreign; the others have the right format but no JSON, or JSON with
    // an unknown id.
    const std::vector<Case> cases{
        {"plain text", "text/plain", "{\"id\":3,\"reserved\":0,\"parameter1\":0,\"parameter2\":0}"},
        {"our type, not JSON", behaviorMimeType, "caps word"},
        {"our type, unknown behavior code", behaviorMimeType, "{\"id\":99,\"reserved\":0,\"parameter1\":0,\"parameter2\":0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        data.setData(c.format, c.bytes);
        // Starts true, so the check below proves that dropOn wrote false.
        bool accepted = true;
        EXPECT_FALSE(dropOn(cell, &data, &accepted));
        EXPECT_FALSE(accepted);
        EXPECT_FALSE(cell->dragOver());
        // A drop the cell never agreed to is refused too.
        QDropEvent drop(QPointF(cell->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &drop);
        EXPECT_FALSE(drop.isAccepted());
        EXPECT_TRUE(sameBehavior(keyAt(0, index), before));
    }
    // No case marked the keymap dirty.
    EXPECT_FALSE(env.container.watch<EditKeymapIsDirty>()->value());
}

TEST_F(KeyPickerDragTest, DraggingKeepsTheHoverStateAndCreatesNothingUntilTheDragEnds)
{
    PickerKeycap* source = volumeUp();
    ASSERT_NE(source, nullptr);
    LayerKeyCell* target = cellAt(6);
    const int index = target->keyPosition().index;
    const QPoint press = source->rect().center();
    // Hover is set first, so the drag can be checked to keep the hovered colour, about half alpha.
    QTest::mouseMove(source, press);
    ASSERT_TRUE(source->hovered());
    const QColor hoveredColour = source->colour();
    EXPECT_NEAR(hoveredColour.alphaF(), 0.5, 1.0 / 255);
    // Widget count before the drag, compared from inside the drag to prove that nothing was
    // created.
    const auto widgetsBefore = page->findChildren<QWidget*>().size();

    bool sawDrag = false;
    // dragStarted hands over the running QDrag, so the checks and the replayed drop happen while
    // dragging() is still true.
    QObject::connect(source, &PickerKeycap::dragStarted, source, [&](QDrag* drag) {
        sawDrag = true;
        EXPECT_TRUE(source->dragging());
        EXPECT_TRUE(source->hovered());
        EXPECT_EQ(source->colour(), hoveredColour);
        EXPECT_EQ(page->findChildren<QWidget*>().size(), widgetsBefore);
        EXPECT_TRUE(dropOn(target, drag->mimeData()));
        // Where the platform runs the drag in a loop of its own, Escape ends it.
        QTimer::singleShot(0, source, [source] { QTest::keyClick(source, Qt::Key_Escape); });
    });
    QTest::mousePress(source, Qt::LeftButton, {}, press);
    // Moving 20 px to the right with the left button held is taken as past the start distance;
    // sawDrag being true right after the send shows the drag started within this event.
    QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(20, 0)), source->mapToGlobal(QPointF(press + QPoint(20, 0))),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(source, &move);
    EXPECT_TRUE(sawDrag);
    // Once the drag has ended the cap is neither dragging nor hovered and back at pickerBase,
    // while the dropped behavior stays in layer 0.
    EXPECT_FALSE(source->dragging());
    EXPECT_FALSE(source->hovered());
    EXPECT_EQ(source->colour(), pickerBase);
    EXPECT_TRUE(sameBehavior(keyAt(0, index), source->behavior()));
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// The drag's image is the cap as its own style draws it, with the label background and focus ring
// it shows: what a grab of the cap in that style gives, whatever hover and search made of it.
TEST_F(KeyPickerDragTest, TheDragImageIsTheCapInItsOwnStyleAsAGrabOfItShowsIt)
{
    PickerKeycap* source = volumeUp();
    ASSERT_NE(source, nullptr);
    struct Case {
        const char* name;
        bool hovered;
        bool searchHit;
        bool hiddenBySearch;
        bool focusRing;
    };
    const std::vector<Case> cases{
        {"plain", false, false, false, false},
        {"hovered", true, false, false, false},
        {"a search hit", false, true, false, false},
        {"hidden by the search", false, false, true, false},
        {"with the focus ring", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hovered)
            QTest::mouseMove(source, source->rect().center());
        else
            QTest::mouseMove(page.get(), QPoint(2, 2));
        ASSERT_EQ(source->hovered(), c.hovered);
        // Search state and focus ring are set directly rather than through typing or keyboard
        // focus.
        source->setSearchState(c.searchHit, c.hiddenBySearch);
        source->setFocusRing(c.focusRing);
        // The image is taken before the style swap, so it has to show the label background and
        // ring of the current state by itself.
        const QImage image = source->dragImage().toImage();
        EXPECT_EQ(image.size(), source->size());
        EXPECT_EQ(source->colour(), pickerKeycapColour(source->baseStyle().colour(), c.searchHit, c.hiddenBySearch, c.hovered, UiTheme::current()))
            << "the image changed the cap on screen";

        // Giving the cap a copy of its base style makes grab() draw it in that style, which the
        // drag image must match pixel for pixel.
        source->setStyle(std::make_shared<const KeycapStyle>(source->baseStyle()));
        EXPECT_EQ(image, source->grab().toImage());
        // What the cap showed comes back with the next state.
        source->setSearchState(!c.searchHit, false);
        source->setSearchState(false, false);
        source->setFocusRing(false);
    }
}

} // namespace
} // namespace korvane
