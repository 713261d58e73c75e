// The key-action dialog a layer key builds ahead while the pointer rests on it: the click shows
// that dialog, but only while it is still the dialog of the key as it is.
#include "keymap_page_fixture.h"

#include "editor/drawing/keyboard_layout_view.h"
#include "editor/drawing/keycap.h"
#include "editor/drawing/mini_keyboard_map.h"
#include "editor/key_action/behavior_type_selector.h"
#include "editor/key_action/key_action_dialog.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/keymap_page/layer_key_cell.h"
#include "model/behavior/behaviors.h"
#include "model/edit/key_position.h"
#include "state/layer_key_providers.h"
#include "state/layers_editor.h"
#include "ui/ui_theme.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing::flushDeletes;
using testing::KeymapPageContainer;

// Shows a full KeymapEditorPage over a KeymapPageContainer and moves the pointer over its layer
// keys. env is declared before page, so the container exists when the page is built from it.
class KeyActionDialogAheadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global cursor is parked far away and events are flushed before the page shows, so
        // the page starts with no key under the pointer.
        QCursor::setPos(QPoint(3000, 3000));
        QApplication::processEvents();
        page.resize(1300, 860);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.activateWindow();
        pointOffTheKeyboard();
    }

    void TearDown() override
    {
        // Rejects every dialog left open and moves the pointer away before flushing deletions, so
        // no prepared or shown dialog outlives the test.
        for (auto* dialog : page.findChildren<KeyActionDialog*>())
            dialog->reject();
        pointOffTheKeyboard();
        flushDeletes();
    }

    // A point 5 px in from the page's bottom-left corner is used as a place off the keyboard.
    void pointOffTheKeyboard() { QTest::mouseMove(&page, QPoint(5, page.height() - 5)); }

    LayerKeyCell* cell(int n) const
    {
        // qobject_cast returns null if the view at n is not a LayerKeyCell.
        return qobject_cast<LayerKeyCell*>(page.layerEditor()->keyboard()->keyViews().at(static_cast<std::size_t>(n)));
    }

    BehaviorPtr keyAt(const LayerKeyCell* key)
    {
        // Reads the behavior stored at the key's position right now, from the container.
        return env.container.watch<LayerKeyBehavior>(key->keyPosition())->value();
    }

    // Rests the pointer on the key until its dialog is built ahead.
    KeyActionDialog* restOn(LayerKeyCell* key)
    {
        QTest::mouseMove(key, key->rect().center());
        // Waits up to 10 seconds for the hover to build a dialog. A timeout is recorded as a
        // failure, and the null result is still returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return key->preparedKeyActionDialog() != nullptr; }, 10000))
            << "no dialog built ahead for key " << key->keyPosition().index;
        return key->preparedKeyActionDialog();
    }

    void clickAtPointer()
    {
        QWindow* window = page.windowHandle();
        // The cursor position is mapped from global coordinates into the window, so the click
        // lands where the pointer rests, on the hovered key.
        QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(QCursor::pos()));
    }

    KeyActionDialog* shownDialog() const
    {
        // Dialogs built ahead stay hidden, so the visible one is the dialog that was shown.
        for (auto* dialog : page.findChildren<KeyActionDialog*>())
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }

    KeymapPageContainer env;
    KeymapEditorPage page{env.container};
};

TEST_F(KeyActionDialogAheadTest, TheClickShowsTheDialogBuiltAheadForThatKeyAndNoOther)
{
    // Two keys are run in turn to show that the whole cycle repeats cleanly.
    for (int n : {3, 17}) {
        SCOPED_TRACE(n);
        LayerKeyCell* key = cell(n);
        QPointer<KeyActionDialog> ahead = restOn(key);
        ASSERT_TRUE(ahead);
        EXPECT_FALSE(ahead->isVisible());
        // The dialog built ahead holds the key's current behavior, and its mini map marks the
        // key's index.
        EXPECT_TRUE(sameBehavior(ahead->storedKeycap()->behavior(), keyAt(key)));
        auto* miniMap = ahead->findChild<MiniKeyboardMap*>();
        ASSERT_NE(miniMap, nullptr);
        EXPECT_EQ(miniMap->keyIndex(), key->keyPosition().index);

        clickAtPointer();
        EXPECT_EQ(shownDialog(), ahead.data());
        EXPECT_EQ(page.findChildren<KeyActionDialog*>().size(), 1);
        // Taken by the click: the key holds no other.
        EXPECT_EQ(key->preparedKeyActionDialog(), nullptr);

        // After cancel, the dialog is deleted once the deferred deletions run, which the QPointer
        // shows as null.
        QTest::mouseClick(ahead->cancelButton(), Qt::LeftButton);
        pointOffTheKeyboard();
        flushDeletes();
        EXPECT_FALSE(ahead);
        EXPECT_TRUE(page.findChildren<KeyActionDialog*>().empty());
    }
}

TEST_F(KeyActionDialogAheadTest, AKeyThatChangedAfterItsDialogWasBuiltOpensADialogOfTheChangedKey)
{
    LayerKeyCell* key = cell(5);
    QPointer<KeyActionDialog> ahead = restOn(key);
    ASSERT_TRUE(ahead);
    // Editing the key through LayersEditor must drop the dialog built for the old behavior.
    env.container.read<LayersEditor>().edit(key->keyPosition(), *CapsWordBehavior::instance());
    ASSERT_TRUE(sameBehavior(keyAt(key), CapsWordBehavior::instance()));
    EXPECT_EQ(key->preparedKeyActionDialog(), nullptr);

    clickAtPointer();
    KeyActionDialog* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog, ahead.data());
    EXPECT_TRUE(sameBehavior(dialog->storedKeycap()->behavior(), CapsWordBehavior::instance()));
    flushDeletes();
    // The stale dialog must be deleted, leaving only the dialog built on the click.
    EXPECT_FALSE(ahead) << "the stale dialog stays behind";
    EXPECT_EQ(page.findChildren<KeyActionDialog*>().size(), 1);

    // Apply edits the key the dialog was opened for, as the dialog built on the click does.
    dialog->typeSelector()->activated(0);
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    EXPECT_TRUE(sameBehavior(keyAt(key), dialog->current()));
}

TEST_F(KeyActionDialogAheadTest, LeavingTheKeyOrAThemeChangeDropsItsDialogBuiltAhead)
{
    LayerKeyCell* key = cell(8);
    QPointer<KeyActionDialog> ahead = restOn(key);
    ASSERT_TRUE(ahead);
    // Moving off the key drops its dialog.
    pointOffTheKeyboard();
    flushDeletes();
    EXPECT_FALSE(ahead);

    ahead = restOn(key);
    ASSERT_TRUE(ahead);
    UiTheme& theme = UiTheme::current();
    const bool dark = theme.dark();
    const QColor accent = theme.accent();
    const QColor light = theme.accentLight();
    const QColor darkAccent = theme.accentDark();
    // Flipping dark mode while keeping the accents must also drop the dialog; the old mode is set
    // back at the end.
    theme.set(!dark, accent, light, darkAccent);
    flushDeletes();
    EXPECT_FALSE(ahead) << "a dialog in the old colours stays ready";
    theme.set(dark, accent, light, darkAccent);
}

// What the user sees and where the focus lands are those of the dialog built on the click.
TEST_F(KeyActionDialogAheadTest, TheDialogBuiltAheadLooksAndTakesTheFocusAsOneBuiltOnTheClick)
{
    LayerKeyCell* key = cell(12);
    // Grabs the card as an image and the class name of the focused widget, after moving the
    // pointer away so the picture has no hover state.
    auto shown = [&](KeyActionDialog* dialog) {
        pointOffTheKeyboard();
        QApplication::processEvents();
        QWidget* focus = page.focusWidget();
        return std::pair{dialog->card()->grab().toImage(), focus ? QString(focus->metaObject()->className()) : QString()};
    };

    // Through the keyboard's path, with the pointer away: built on the spot.
    key->openKeyActionDialog();
    KeyActionDialog* onTheClick = shownDialog();
    ASSERT_NE(onTheClick, nullptr);
    const auto fresh = shown(onTheClick);
    QTest::keyClick(page.focusWidget(), Qt::Key_Escape);
    flushDeletes();
    ASSERT_EQ(shownDialog(), nullptr);

    KeyActionDialog* ahead = restOn(key);
    ASSERT_NE(ahead, nullptr);
    clickAtPointer();
    ASSERT_EQ(shownDialog(), ahead);
    const auto reused = shown(ahead);
    // The dialog built ahead must match in pixels and in focus class, and some widget must hold
    // the focus.
    EXPECT_EQ(reused.first, fresh.first);
    EXPECT_EQ(reused.second, fresh.second);
    EXPECT_FALSE(reused.second.isEmpty());

    // Escape closes it as it closes the other.
    QTest::keyClick(page.focusWidget(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_EQ(shownDialog(), nullptr);
}

} // namespace
} // namespace korvane
