/*
 * Checks that the keymap and device command bars move their trailing items into the overflow menu
 * as the page narrows. It also checks that those menu entries still run their commands and that
 * widening brings every item back. The keymap test drives a polled keyboard container; the device
 * test uses the simulator fixture.
 */
#include "device_page_fixture.h"
#include "support/keymap_page_container.h"

#include "editor/device_page/device_config_command_bar.h"
#include "editor/device_page/device_config_editor_page.h"
#include "editor/keymap_page/keymap_command_bar.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "state/device_config_editor.h"
#include "state/dirty_flags.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

using namespace korvane;
using devicepagetest::DevicePageTest;

// A 560 px window leaves the page 512 px beside the navigation pane.
constexpr int narrowPage = 560 - 48;
// The device header puts its bar on a line of its own when narrow, so its four items fit at 560 px;
// at the minimum window width they do not.
constexpr int narrowestPage = 400 - 48;
// Both tests expect every item of their bar shown at this width, with no more button.
constexpr int widePage = 1300 - 48;

// The bar's items in order, each shown in the bar or else in its menu, never cut.
void expectPrefixShownRestInMenu(CommandBar& bar, const std::vector<QToolButton*>& items, QWidget& page)
{
    // Once one item is hidden, every later one must be hidden too: the bar overflows from its end.
    bool overflowing = false;
    for (QToolButton* item : items) {
        const bool shown = item->isVisible();
        EXPECT_FALSE(overflowing && shown) << item->text().toStdString() << " shown after an item that overflowed";
        overflowing = overflowing || !shown;
        // An item's menu action is visible exactly when its button is not.
        EXPECT_EQ(bar.overflowAction(item)->isVisible(), !shown) << item->text().toStdString();
        if (shown) {
            EXPECT_GE(item->width(), item->sizeHint().width()) << item->text().toStdString() << " is cut";
            // A shown item's right edge, mapped into the page, must not pass the page's right
            // edge.
            EXPECT_LE(item->mapTo(&page, QPoint(item->width(), 0)).x(), page.width()) << item->text().toStdString();
        }
    }
}

TEST(CommandBarOverflow, KeymapBarAt560PixelsShowsWhatFitsAndTheRestWorksFromItsMenu)
{
    korvane::testing::KeymapPageContainer env;
    KeymapEditorPage page(env.container);
    // Starts wide, so the baseline has no overflow.
    page.resize(widePage, 800);
    page.show();
    // Product code 1 makes the keyboard online; the wait ends once the session reports it.
    ASSERT_TRUE(env.plug(1));
    QCoreApplication::sendPostedEvents();
    KeymapCommandBar* bar = page.commandBar();
    const std::vector<QToolButton*> items{bar->uploadButton(), bar->downloadButton(), bar->undoButton(),
        bar->discardButton(), bar->resetButton()};
    for (QToolButton* item : items) {
        EXPECT_TRUE(item->isVisible()) << item->text().toStdString();
        EXPECT_FALSE(item->icon().isNull()) << item->text().toStdString();
    }
    EXPECT_FALSE(bar->moreButton()->isVisible());

    // At 512 px, reset, the last item, must overflow, while upload, the first, stays in the bar.
    page.resize(narrowPage, 800);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(bar->moreButton()->isVisible());
    EXPECT_TRUE(bar->isOverflowed(bar->resetButton()));
    EXPECT_FALSE(bar->isOverflowed(bar->uploadButton()));
    expectPrefixShownRestInMenu(*bar, items, page);

    // The scripted dialog answers no, so the menu's reset only asks; the question text shows the
    // action reached the reset command.
    DialogScript::answerNext(false);
    bar->overflowAction(bar->resetButton())->trigger();
    ASSERT_EQ(DialogScript::asked().size(), 1u);
    EXPECT_EQ(DialogScript::asked().back(), "Reset the keymap of the currently connected keyboard to the initial factory defaults.");

    page.resize(widePage, 800);
    QCoreApplication::sendPostedEvents();
    for (QToolButton* item : items)
        EXPECT_TRUE(item->isVisible()) << item->text().toStdString();
    EXPECT_FALSE(bar->moreButton()->isVisible());
    // This test has no fixture to clear the scripted answers and questions afterwards.
    DialogScript::clear();
}

TEST_F(DevicePageTest, deviceBarAtTheMinimumWidthMovesItsLastItemsToTheMenuAndBringsThemBack)
{
    loadAll();
    DeviceConfigEditorPage page(*container);
    // At this width the device bar overflows even on a line of its own.
    page.resize(narrowestPage, 800);
    page.show();
    QCoreApplication::sendPostedEvents();
    DeviceConfigCommandBar* bar = page.commandBar();
    const std::vector<QToolButton*> items{bar->uploadButton(), bar->downloadButton(), bar->discardButton(),
        bar->resetButton()};
    EXPECT_TRUE(bar->moreButton()->isVisible());
    EXPECT_TRUE(bar->isOverflowed(bar->resetButton()));
    expectPrefixShownRestInMenu(*bar, items, page);

    // Changing the idle time makes the settings dirty, which enables discard.
    editor().setIdleTime(20000);
    ASSERT_TRUE(container->watch<DeviceConfigIsDirty>()->value());
    QAction* discard = bar->overflowAction(bar->discardButton());
    EXPECT_TRUE(bar->discardButton()->isEnabled());
    // A menu entry is hidden, and so disabled by Qt, while its button is in the bar.
    EXPECT_EQ(discard->isEnabled(), bar->isOverflowed(bar->discardButton()));
    // Discard may sit in the bar or in the menu at this width; either path must clear the dirty
    // flag.
    if (bar->isOverflowed(bar->discardButton()))
        discard->trigger();
    else
        bar->discardButton()->click();
    EXPECT_FALSE(container->watch<DeviceConfigIsDirty>()->value());

    page.resize(widePage, 800);
    QCoreApplication::sendPostedEvents();
    for (QToolButton* item : items)
        EXPECT_TRUE(item->isVisible()) << item->text().toStdString();
    EXPECT_FALSE(bar->moreButton()->isVisible());
}

} // namespace
