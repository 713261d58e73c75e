// The layer keyboard under the pointer as a user meets it: the platform cursor moves (the window
// then sends the enter, leave and move events), and presses land on the child the pointer hits.
#include "support/keymap_page_container.h"

#include "editor/drawing/keyboard_layout_view.h"
#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_face.h"
#include "editor/key_action/key_action_dialog.h"
#include "editor/key_picker/key_picker_panel.h"
#include "editor/key_picker/key_picker_search_box.h"
#include "editor/keymap_page/keymap_command_bar.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/keymap_page/layer_key_cell.h"
#include "key_action_fixture.h"
#include "model/behavior/behaviors.h"
#include "model/edit/key_position.h"
#include "state/layer_key_providers.h"
#include "state/layers_editor.h"
#include "ui/custom_choice_chip.h"
#include "ui/focus_ring.h"
#include "ui/ui_theme.h"

#include <QAbstractScrollArea>
#include <algorithm>
#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace korvane {
namespace {

using testing::flushDeletes;
using testing::KeymapPageContainer;

// Counts the children created or destroyed below the watched widgets.
class ChildChurn : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Counts paints per widget.
class PaintLog : public QObject {
public:
    std::map<QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until `window` has painted what is marked for painting now. A one-pixel
// sentinel on top of it is marked too: the window paints everything marked in one go, so the
// sentinel's paint comes with all the others, however long the machine takes to get there. The
// sentinel stays (its coming and going would mark what lies below it).
void paintMarked(QWidget& window)
{
    QCoreApplication::sendPostedEvents(); // what the input posted marks its widgets first
    auto* sentinel = window.findChild<QWidget*>("paintSentinel", Qt::FindDirectChildrenOnly);
    if (!sentinel) {
        sentinel = new QWidget(&window);
        sentinel->setObjectName("paintSentinel");
        sentinel->setGeometry(0, 0, 1, 1);
        sentinel->show();
        sentinel->raise();
    }
    PaintLog log;
    sentinel->installEventFilter(&log);
    sentinel->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.paints[sentinel] > 0; }, 20000)) << "the window never painted";
    sentinel->removeEventFilter(&log);
}

void watchTree(QWidget* root, QObject* filter)
{
    root->installEventFilter(filter);
    for (QWidget* child : root->findChildren<QWidget*>())
        child->installEventFilter(filter);
}

class KeymapPagePointerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window appears away from the pointer, as it does for a user.
        QCursor::setPos(QPoint(3000, 3000));
        QApplication::processEvents();
        page.resize(1300, 860);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.activateWindow();
        pointOffTheKeyboard();
    }

    // The pointer rests where no key is.
    void pointOffTheKeyboard() { QTest::mouseMove(&page, QPoint(5, page.height() - 5)); }

    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (auto* dialog : top->findChildren<KeyActionDialog*>())
                dialog->reject();
        flushDeletes();
    }

    std::vector<LayerKeyCell*> cells() const
    {
        std::vector<LayerKeyCell*> all;
        for (QWidget* view : page.layerEditor()->keyboard()->keyViews())
            all.push_back(qobject_cast<LayerKeyCell*>(view));
        return all;
    }

    BehaviorPtr keyAt(int layer, int index)
    {
        return env.container.watch<LayerKeyBehavior>(KeyPosition{layer, index})->value();
    }

    // The platform cursor goes to the centre of the widget; the window delivers the move.
    static void pointTo(QWidget* widget) { QTest::mouseMove(widget, widget->rect().center()); }

    // What the pointer hits, as the window finds it (the offscreen screen is smaller than the window).
    QWidget* underPointer() const { return page.childAt(page.mapFromGlobal(QCursor::pos())); }

    // The key cell the pointer is over: the one that paints on top where keys overlap.
    LayerKeyCell* cellUnderPointer() const
    {
        for (QWidget* widget = underPointer(); widget; widget = widget->parentWidget())
            if (auto* cell = qobject_cast<LayerKeyCell*>(widget))
                return cell;
        return nullptr;
    }

    // A press and a release where the pointer is, delivered through the window.
    void clickAtPointer()
    {
        QWindow* window = page.windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(QCursor::pos()));
    }

    KeyActionDialog* openDialog() const
    {
        for (auto* dialog : page.window()->findChildren<KeyActionDialog*>())
            if (dialog->isVisible())
                return dialog;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<KeyActionDialog*>(top); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    std::vector<LayerKeyCell*> hoveredCells() const
    {
        std::vector<LayerKeyCell*> hovered;
        for (LayerKeyCell* cell : cells())
            if (cell->hovered())
                hovered.push_back(cell);
        return hovered;
    }

    // Moves across every key of the shown layer; at each key exactly the key under the pointer
    // shows hover.
    void sweep()
    {
        for (LayerKeyCell* cell : cells()) {
            pointTo(cell);
            LayerKeyCell* hit = cellUnderPointer();
            ASSERT_NE(hit, nullptr) << "no key under the centre of key " << cell->keyPosition().index;
            const auto hovered = hoveredCells();
            ASSERT_EQ(hovered.size(), 1u) << "at key " << cell->keyPosition().index;
            EXPECT_EQ(hovered[0], hit);
            EXPECT_NEAR(hit->capColour().alphaF(), 0.5, 0.01);
        }
    }

    KeymapPageContainer env;
    KeymapEditorPage page{env.container};
};

TEST_F(KeymapPagePointerTest, SweepingThePointerAcrossTwoLayersHoversOnlyTheKeyUnderItAndKeepsEveryCap)
{
    std::map<LayerKeyCell*, Keycap*> caps;
    ChildChurn churn;
    for (LayerKeyCell* cell : cells()) {
        caps[cell] = cell->keycap();
        watchTree(cell, &churn);
    }

    sweep();
    QTest::mouseClick(page.layerEditor()->layerSelector()->chips()[1], Qt::LeftButton);
    sweep();

    // Off the keyboard nothing stays highlighted.
    pointOffTheKeyboard();
    EXPECT_TRUE(hoveredCells().empty());
    for (LayerKeyCell* cell : cells()) {
        EXPECT_EQ(cell->keycap(), caps[cell]) << "key " << cell->keyPosition().index << " got a new cap";
        EXPECT_EQ(cell->capColour(), LayerKeyCell::idleColour);
    }
    EXPECT_EQ(churn.count, 0) << "hover created or destroyed children";
}

TEST_F(KeymapPagePointerTest, AClickOnTheKeycapUnderThePointerOpensItsDialogEveryTime)
{
    const auto all = cells();
    ASSERT_GT(all.size(), 40u);
    int clicked = 0;
    for (std::size_t i = 0; i < all.size(); i += 5) {
        // Come from the neighbour, as a user's pointer does.
        pointTo(all[(i + 1) % all.size()]);
        pointTo(all[i]);
        LayerKeyCell* cell = cellUnderPointer();
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->keycap()->isAncestorOf(underPointer())) << "the pointer should hit the cap's face";
        ++clicked;
        clickAtPointer();
        KeyActionDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr) << "no dialog for key " << cell->keyPosition().index;
        EXPECT_TRUE(sameBehavior(dialog->storedKeycap()->behavior(), keyAt(0, cell->keyPosition().index)));
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        flushDeletes();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(openDialog(), nullptr);
    }
    EXPECT_GT(clicked, 10);
}

TEST_F(KeymapPagePointerTest, ALayerSwitchKeepsTheCellsAndTheirCapsAndShowsTheNewLayersKeys)
{
    const auto before = cells();
    std::map<LayerKeyCell*, Keycap*> caps;
    for (LayerKeyCell* cell : before)
        caps[cell] = cell->keycap();
    // An edit on layer 2 colours its key only while layer 2 is shown.
    const int edited = before[5]->keyPosition().index;
    env.container.read<LayersEditor>().edit(KeyPosition{2, edited}, *CapsWordBehavior::instance());

    const auto& chips = page.layerEditor()->layerSelector()->chips();
    for (int layer : {1, 2, 0}) {
        SCOPED_TRACE(layer);
        QTest::mouseClick(chips[static_cast<std::size_t>(layer)], Qt::LeftButton);
        EXPECT_EQ(cells(), before);
        for (LayerKeyCell* cell : before) {
            const int index = cell->keyPosition().index;
            EXPECT_EQ(cell->keyPosition().layer, layer);
            ASSERT_EQ(cell->keycap(), caps[cell]) << index;
            EXPECT_TRUE(sameBehavior(cell->keycap()->behavior(), keyAt(layer, index))) << index;
            const bool isEdited = layer == 2 && index == edited;
            EXPECT_EQ(cell->capColour(), isEdited ? UiTheme::current().accentLight() : LayerKeyCell::idleColour) << index;
        }
    }
}

TEST_F(KeymapPagePointerTest, ALayerSwitchRepaintsOnlyTheKeysThatDiffer)
{
    PaintLog log;
    std::set<QObject*> watched;
    for (LayerKeyCell* cell : cells()) {
        watchTree(cell->keycap(), &log);
        watched.insert(cell->keycap()->face());
    }
    QCoreApplication::sendPostedEvents();
    log.paints.clear();

    // Two layers that share some keys and differ in others.
    const auto& chips = page.layerEditor()->layerSelector()->chips();
    const int count = static_cast<int>(chips.size());
    int from = -1;
    int to = -1;
    for (int a = 0; a < count && from < 0; ++a) {
        for (int b = 0; b < count && from < 0; ++b) {
            if (a == b)
                continue;
            int shared = 0;
            for (LayerKeyCell* cell : cells())
                shared += sameBehavior(keyAt(a, cell->keyPosition().index), keyAt(b, cell->keyPosition().index));
            if (shared > 0 && shared < static_cast<int>(cells().size())) {
                from = a;
                to = b;
            }
        }
    }
    ASSERT_GE(from, 0) << "the preset has no two layers sharing keys";
    // Painting follows on the window's next update; each switch is painted before the next step.
    QTest::mouseClick(chips[static_cast<std::size_t>(from)], Qt::LeftButton);
    paintMarked(page);
    log.paints.clear();
    QTest::mouseClick(chips[static_cast<std::size_t>(to)], Qt::LeftButton);
    paintMarked(page);

    int same = 0;
    int differing = 0;
    for (LayerKeyCell* cell : cells()) {
        // The faces watched are still the ones shown: a rebuilt keyboard would paint new ones unseen.
        ASSERT_TRUE(watched.count(cell->keycap()->face())) << "key " << cell->keyPosition().index << " got a new cap";
        const int index = cell->keyPosition().index;
        const bool differs = !sameBehavior(keyAt(from, index), keyAt(to, index));
        const bool painted = log.paints[cell->keycap()->face()] > 0;
        (differs ? differing : same) += 1;
        if (!differs) {
            EXPECT_FALSE(painted) << "key " << index << " shows the same behavior and was painted again";
        }
    }
    EXPECT_GT(same, 0);
    EXPECT_GT(differing, 0);
}

TEST_F(KeymapPagePointerTest, ALayerSwitchRepaintsOnlyTheTwoChipsWhoseSelectionChanged)
{
    const auto& chips = page.layerEditor()->layerSelector()->chips();
    ASSERT_GE(chips.size(), 4u);
    PaintLog log;
    for (CustomChoiceChip* chip : chips)
        chip->installEventFilter(&log);
    // Pressed from the keyboard, so that no pointer hover repaints a chip of its own.
    chips[2]->setFocus();
    paintMarked(page);
    log.paints.clear();
    QTest::keyClick(chips[2], Qt::Key_Space);
    paintMarked(page);

    for (std::size_t i = 0; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i]->selected(), i == 2) << "chip " << i;
        EXPECT_EQ(log.paints[chips[i]] > 0, i == 0 || i == 2) << "chip " << i;
    }
}

TEST_F(KeymapPagePointerTest, ALoadOfTheSameModelUpdatesTheCellsInPlace)
{
    const auto before = cells();
    std::map<LayerKeyCell*, Keycap*> caps;
    for (LayerKeyCell* cell : before)
        caps[cell] = cell->keycap();
    const int index = before[3]->keyPosition().index;
    env.container.read<LayersEditor>().edit(KeyPosition{0, index}, *CapsWordBehavior::instance());

    // The other JIS preset, loaded as an operation does it.
    KeymapPageContainer other("KORVANE_JIS_WINDOWS.config");
    env.container.read<KorvaneConfigNotifier>().setFromOperation(
        other.container.read<KorvaneConfigNotifier>().state());
    env.container.read<EditorService>().resetAllEditors();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(cells(), before);
    for (LayerKeyCell* cell : before) {
        EXPECT_EQ(cell->keycap(), caps[cell]);
        EXPECT_TRUE(sameBehavior(cell->keycap()->behavior(), keyAt(0, cell->keyPosition().index)));
        EXPECT_EQ(cell->capColour(), LayerKeyCell::idleColour);
    }
}

TEST_F(KeymapPagePointerTest, TabFromTheLayerChipsGoesThroughTheKeysInReadingOrderThenThePicker)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    CustomChoiceChip* chip0 = page.layerEditor()->layerSelector()->chips().front();
    QTest::mouseClick(chip0, Qt::LeftButton, {}, chip0->rect().center());
    ASSERT_TRUE(chip0->hasFocus());

    std::vector<LayerKeyCell*> visited;
    for (int tabs = 0; tabs < 200; ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* cell = qobject_cast<LayerKeyCell*>(QApplication::focusWidget());
        if (!cell)
            break;
        EXPECT_TRUE(showsKeyboardFocus(cell));
        visited.push_back(cell);
    }
    ASSERT_EQ(visited.size(), cells().size()) << "Tab from chip 0 reaches every key, each once";
    for (std::size_t i = 1; i < visited.size(); ++i) {
        const QRect a = visited[i - 1]->geometry();
        const QRect b = visited[i]->geometry();
        const bool sameRow = b.top() <= a.center().y() && a.top() <= b.center().y();
        EXPECT_TRUE(sameRow ? b.left() > a.left() : b.top() > a.center().y())
            << "key " << visited[i]->keyPosition().index << " after key " << visited[i - 1]->keyPosition().index;
    }
    EXPECT_EQ(QApplication::focusWidget(), page.layerEditor()->picker()->searchBox()) << "after the last key";

    // Every stop in the picker shows where the focus is: none is a bare scroll area.
    for (int tabs = 0; tabs < 10; ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(focused), nullptr)
            << "Tab " << tabs + 1 << " into the picker rests on " << focused->metaObject()->className();
    }
}

// Every Tab stop of the page, from the focused one round to it again, each with the look it has
// while it holds the focus.
std::vector<std::pair<QWidget*, QImage>> tabCycle()
{
    QWidget* start = QApplication::focusWidget();
    std::vector<std::pair<QWidget*, QImage>> stops;
    for (int tabs = 0; tabs < 600; ++tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused == start)
            break;
        stops.emplace_back(focused, focused->grab().toImage());
    }
    return stops;
}

TEST_F(KeymapPagePointerTest, AFullTabCycleOverThePageStopsOnlyWhereAFocusRingShowsInTheOrderSeen)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    CustomChoiceChip* chip0 = page.layerEditor()->layerSelector()->chips().front();
    QTest::mouseClick(chip0, Qt::LeftButton, {}, chip0->rect().center());
    ASSERT_TRUE(chip0->hasFocus());
    const auto stops = tabCycle();
    ASSERT_EQ(QApplication::focusWidget(), chip0) << "Tab goes round the page";
    ASSERT_GT(stops.size(), cells().size());

    // The command bar, the tabs, the chips top to bottom, the keys, the picker.
    std::vector<QWidget*> order;
    for (const auto& stop : stops)
        order.push_back(stop.first);
    const auto at = [&order](const QWidget* widget) { return std::find(order.begin(), order.end(), widget) - order.begin(); };
    const auto& chips = page.layerEditor()->layerSelector()->chips();
    EXPECT_EQ(order[static_cast<std::size_t>(at(page.tabs()->tabBar())) + 1], chips.back()) << "the top chip after the tabs";
    EXPECT_EQ(order.back(), chips[1]) << "chip 0 ends the chips";
    const auto inBar = std::find_if(order.begin(), order.end(), [this](QWidget* w) { return page.commandBar()->isAncestorOf(w); });
    if (inBar != order.end()) { // none while nothing is loaded to upload
        EXPECT_LT(inBar - order.begin(), at(page.tabs()->tabBar())) << "the command bar before the tabs";
    }
    EXPECT_GT(at(page.layerEditor()->picker()->searchBox()), at(cells().front()));

    // Without the focus each stop looks different: it showed the ring (or the caret) before.
    QApplication::focusWidget()->clearFocus();
    for (const auto& [widget, focusedLook] : stops) {
        EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(widget), nullptr)
            << "a scroll area is a Tab stop: " << widget->objectName().toStdString();
        EXPECT_NE(widget->grab().toImage(), focusedLook)
            << "a Tab stop shows no focus: " << widget->metaObject()->className() << " "
            << widget->objectName().toStdString();
    }
}

} // namespace
} // namespace korvane
