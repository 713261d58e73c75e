#include "editor/drawing/keyboard_layout_placement.h"
#include "editor/drawing/keyboard_layout_view.h"
#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_face.h"
#include "editor/drawing/keycap_text_layout.h"
#include "editor/drawing/keycap_content.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/keymap_page/layer_key_cell.h"
#include "key_action_fixture.h"
#include "support/keymap_page_container.h"
#include "macro_editor_fixture.h"
#include "model/behavior/key_behaviors.h"
#include "model/edit/key_position.h"
#include "model/keygroups/categorized_key_map.h"
#include "model/keygroups/current_category.h"
#include "model/keys/key_name_map.h"
#include "model/profile/keyboard_model.h"
#include "state/editor_selections.h"
#include "state/layer_key_providers.h"
#include "state/settings/app_keyboard.h"
#include "state/settings/key_name_selection.h"
#include "ui/ui_slices.h"

#include <QPixmapCache>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace korvane {
namespace {

using testing::flushDeletes;
using testing::KeymapPageContainer;
using testing::keyPresses;

bool waitForSlices()
{
    return QTest::qWaitFor([] { return !slicesPending(); }, 20000);
}

// Counts what reaches the caps of the layer keyboard's cells: a cap shown by itself (each one
// asks the X server where the pointer is) and a cap or face laid out.
class CapEvents : public QObject {
public:
    CapEvents() { qApp->installEventFilter(this); }
    ~CapEvents() override { qApp->removeEventFilter(this); }

    int shownAlone = 0;
    int resized = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool cap = qobject_cast<Keycap*>(watched) || qobject_cast<KeycapFace*>(watched);
        if (cap && inCell(watched)) {
            shownAlone += event->type() == QEvent::ShowToParent && qobject_cast<Keycap*>(watched);
            resized += event->type() == QEvent::Resize;
        }
        return false;
    }

private:
    static bool inCell(QObject* object)
    {
        for (QObject* up = object->parent(); up; up = up->parent())
            if (qobject_cast<LayerKeyCell*>(up))
                return true;
        return false;
    }
};

// The cells built ahead of the first load are laid out, their caps shown and drawn, before the
// load ends: the load's end only shows the keyboard and gives each cap its key.
TEST(LoadEnd, TheFirstLoadShowsNoCapByItselfAndLaysNoCapOut)
{
    KeymapPageContainer env;
    auto& config = env.container.read<KorvaneConfigNotifier>();
    const KorvaneConfig loaded = *config.state();
    config.setFromOperation(std::nullopt);
    env.container.read<EditorService>().resetAllEditors();
    const std::int64_t productCode = loaded.firmware().productCode();
    ASSERT_TRUE(env.plug(productCode));
    const KorvaneLayoutUiConfig& drawing = findKeyboardModel(productCode).layoutUiConfig;
    const auto keys = static_cast<qsizetype>(placeLayoutKeys(drawing.layout, drawing.keycapShape, drawing.padding).size());

    QPixmapCache::clear();
    KeymapEditorPage page(env.container);
    page.resize(1100, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.findChildren<LayerKeyCell*>().size() == keys; }, 20000));
    ASSERT_TRUE(waitForSlices());
    for (LayerKeyCell* cell : page.findChildren<LayerKeyCell*>()) {
        EXPECT_FALSE(cell->isVisible());
        EXPECT_TRUE(cell->keycap()->isVisibleTo(cell)) << "nothing is loaded, so no key is lacking";
        // Drawn ahead, hidden: the first frame finds the cap's picture in the cache.
        QPixmap picture;
        EXPECT_TRUE(QPixmapCache::find(keycapBackgroundKey(cell->keycap()->style(), cell->keycap()->size(), 1), &picture));
    }

    CapEvents events;
    config.setFromOperation(loaded);
    env.container.read<EditorService>().resetAllEditors();
    EXPECT_EQ(events.shownAlone, 0);
    EXPECT_EQ(events.resized, 0);
    ASSERT_NE(page.layerEditor()->keyboard(), nullptr);
    for (QWidget* view : page.layerEditor()->keyboard()->keyViews()) {
        auto* cell = qobject_cast<LayerKeyCell*>(view);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->keycap()->isVisible());
        const BehaviorPtr key = env.container.watch<LayerKeyBehavior>(cell->keyPosition())->value();
        EXPECT_TRUE(sameBehavior(cell->keycap()->behavior(), key)) << cell->keyPosition().index;
    }
}

// Before the first load the cells built ahead have the keys of the connected model's own layout (the
// picker's first category) laid out on their caps, in the cells' legend size and at each of their
// sizes: the load's end gives a cap such a key pressed alone without shaping its legend, and the
// first frame finds its glyphs drawn. The other keys the key-name map knows (the international and
// language keys) wait until a cap shows them: laid out ahead, they held megabytes, a CJK font among them.
TEST(LoadEnd, BeforeTheFirstLoadTheKeysOfTheModelsLayoutAreLaidOutOnTheCaps)
{
    KeymapPageContainer env;
    auto& config = env.container.read<KorvaneConfigNotifier>();
    const std::int64_t productCode = config.state()->firmware().productCode();
    config.setFromOperation(std::nullopt);
    env.container.read<EditorService>().resetAllEditors();
    ASSERT_TRUE(env.plug(productCode));

    KeymapEditorPage page(env.container);
    page.resize(1100, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.findChildren<LayerKeyCell*>().empty(); }, 20000));
    ASSERT_TRUE(waitForSlices());

    const KorvaneModelType modelType = findKeyboardModel(productCode).profile.modelType();
    const KeyNameMap& names = selectKeyNameMap(env.container.read<AppKeyboard>().state(), modelType);
    std::set<std::string> layout;
    const CategorizedKeyMap map = categorizedKeyMapFor(productCode);
    for (const KeyGroup& group : categoryGroups(map, defaultCategoryFor(modelType)).groups)
        for (const BehaviorPtr& behavior : group.behaviors)
            if (behavior)
                if (std::string legend = keycapLegend(*behavior, names); !legend.empty())
                    layout.insert(legend);
    std::set<std::string> others;
    for (const HidKey& key : names)
        if (std::string legend = keycapLegend(*KeyPressBehavior::of(KeyCode(key.code(), 0)), names);
            !legend.empty() && !layout.contains(legend))
            others.insert(legend);
    ASSERT_FALSE(layout.empty());
    ASSERT_FALSE(others.empty());

    const auto cells = page.findChildren<LayerKeyCell*>();
    const std::size_t before = KeycapTextLayout::made();
    for (LayerKeyCell* cell : cells) {
        const KeycapFace* face = cell->keycap()->face();
        for (const std::string& legend : layout)
            KeycapTextLayout::legend(QString::fromStdString(legend), face->options().legendSize, QSizeF(face->size()));
    }
    EXPECT_EQ(KeycapTextLayout::made(), before) << "laid out only when asked";
    const KeycapFace* face = cells.front()->keycap()->face();
    for (const std::string& legend : others) {
        const std::size_t made = KeycapTextLayout::made();
        KeycapTextLayout::legend(QString::fromStdString(legend), face->options().legendSize, QSizeF(face->size()));
        EXPECT_EQ(KeycapTextLayout::made(), made + 1) << legend << " was laid out ahead";
    }
}

// What happens to the macros while the MACRO tab is hidden and its items are still being built.
struct MeanwhileCase {
    const char* name;
    std::function<void(KeymapPageContainer&)> meanwhile;
};

// While the MACRO tab is hidden, a change of the shown macro builds its items in slices, off the
// turn of the change. Whatever happens before the slices are done is what the tab then shows,
// exactly as a tab built while shown.
TEST(LoadEnd, AHiddenMacroTabBuildsItsItemsInSlicesAndKeepsWhatChangesMeanwhile)
{
    const MeanwhileCase cases[] = {
        {"nothing", [](KeymapPageContainer&) {}},
        {"edits", [](KeymapPageContainer& env) {
             auto& macros = env.container.read<MacrosEditor>();
             macros.editBinding(0, 3, *KeyPressBehavior::of(KeyCode(0x070028, 0)));
             macros.removeBinding(0, 19);
             macros.addKeyPress(0);
         }},
        {"another load", [](KeymapPageContainer& env) {
             env.container.read<EditorService>().resetAllEditors();
             env.container.read<MacrosEditor>().addBindings(0, keyPresses(5, 0x070010));
         }},
        {"another macro", [](KeymapPageContainer& env) {
             env.container.read<MacrosEditor>().addBindings(2, keyPresses(7, 0x070020));
             env.container.watch<CurrentMacroIndex>()->set(2);
         }},
    };
    for (const MeanwhileCase& c : cases) {
        SCOPED_TRACE(c.name);
        KeymapPageContainer env;
        KeymapEditorPage page(env.container);
        page.resize(1100, 700);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        ASSERT_TRUE(waitForSlices());
        MacroEditorView* editor = page.macroEditor();
        ASSERT_FALSE(editor->isVisible());

        env.container.read<MacrosEditor>().addBindings(0, keyPresses(20));
        EXPECT_TRUE(editor->findChildren<MacroBindingItem*>().empty()) << "built in the turn of the change";
        c.meanwhile(env);
        ASSERT_TRUE(waitForSlices());
        flushDeletes();

        const int macro = env.container.watch<CurrentMacroIndex>()->state();
        const auto steps = env.container.read<MacrosEditor>().state().macro(macro).bindings();
        // Counted before items() is asked, which would bring them up to date itself.
        EXPECT_EQ(editor->findChildren<MacroBindingItem*>().size(), static_cast<qsizetype>(steps.size()));
        const auto& items = editor->items();
        ASSERT_EQ(items.size(), steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(items[i]->macroIndex(), macro);
            EXPECT_EQ(items[i]->bindingIndex(), static_cast<int>(i));
            EXPECT_EQ(behaviorRawFromBehavior(*items[i]->keycap()->behavior()), steps[i]) << i;
        }

        page.tabs()->setCurrentIndex(1);
        QWidget reference;
        reference.resize(editor->size());
        auto* box = new QVBoxLayout(&reference);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(new MacroEditorView(env.container, &reference));
        reference.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&reference));
        // Both lay out in posted turns, more of them on a busy machine: compared once they agree.
        static_cast<void>(QTest::qWaitFor([&] { return editor->grab().toImage() == reference.grab().toImage(); }, 20000));
        EXPECT_EQ(editor->grab().toImage(), reference.grab().toImage()) << "the tab differs from one built while shown";
    }
}

} // namespace
} // namespace korvane
