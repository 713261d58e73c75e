/*
 * Checks that a CommandBar moves the items that do not fit its width into an overflow menu behind
 * a more button, in their order and with group separators, and brings them back when it widens. It
 * also checks that menu entries follow their buttons' enabling, tooltip, icon and action, that a
 * badge sits on its button and changes the entry's icon, and that the more button opens the menu.
 * The Bar fixture builds the bar and records in `ran` the label of each item whose action runs.
 */
#include "ui/command_bar.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Two groups of two and one of one, as the editor bars have them.
struct Bar {
    Bar()
    {
        const std::vector<std::pair<const char*, IconGlyph>> items{
            {"Upload", IconGlyph::upload}, {"Download", IconGlyph::download}, {"Undo", IconGlyph::undo},
            {"Discard", IconGlyph::deleteBin}, {"Manufacture Reset", IconGlyph::reset}};
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Separators before items 2 and 4 make the groups {Upload, Download}, {Undo, Discard}
            // and {Manufacture Reset}.
            if (i == 2 || i == 4)
                bar.addSeparator();
            const QString label = items[i].first;
            // The label is captured by value, so each callback appends its own label to `ran`.
            buttons.push_back(bar.addItem(label, items[i].second, label, label + " tooltip", [this, label] { ran.push_back(label); }));
        }
        bar.show();
    }
    void resizeTo(int width)
    {
        bar.resize(width, bar.sizeHint().height());
        // Posted events are delivered so the bar's layout reflects the new width before visibility
        // is read.
        QCoreApplication::sendPostedEvents();
    }
    std::vector<QString> shown() const
    {
        std::vector<QString> texts;
        for (auto* button : buttons)
            if (button->isVisible())
                texts.push_back(button->text());
        return texts;
    }
    std::vector<QString> inMenu() const
    {
        std::vector<QString> texts;
        for (QAction* action : bar.overflowMenu()->actions())
            if (action->isVisible())
                texts.push_back(action->isSeparator() ? QString("|") : action->text());
        return texts;
    }

    CommandBar bar;
    std::vector<QToolButton*> buttons;
    std::vector<QString> ran;
};

TEST(CommandBar, ItemsThatDoNotFitMoveToTheMenuInOrderAndComeBack)
{
    Bar b;
    const int full = b.bar.sizeHint().width();
    b.resizeTo(full);
    EXPECT_EQ(b.shown(), (std::vector<QString>{"Upload", "Download", "Undo", "Discard", "Manufacture Reset"}));
    EXPECT_FALSE(b.bar.moreButton()->isVisible());
    for (auto* button : b.buttons)
        EXPECT_GE(button->width(), button->sizeHint().width()) << "no item is cut";

    // Room for the first group only (and the more button).
    const int firstGroup = b.buttons[1]->geometry().right() + 1;
    // The width holds the first group and the more button, so the second and third groups must
    // overflow.
    b.resizeTo(firstGroup + 4 + b.bar.moreButton()->sizeHint().width());
    EXPECT_EQ(b.shown(), (std::vector<QString>{"Upload", "Download"}));
    EXPECT_TRUE(b.bar.moreButton()->isVisible());
    // Only the separator between the overflowed groups shows; the one before Undo would open the
    // menu and is hidden.
    EXPECT_EQ(b.inMenu(), (std::vector<QString>{"Undo", "Discard", "|", "Manufacture Reset"}));
    EXPECT_LE(b.bar.moreButton()->geometry().right(), b.bar.width() - 1);
    for (auto* button : b.buttons) {
        if (button->isVisible()) {
            EXPECT_LE(button->geometry().right(), b.bar.moreButton()->geometry().left());
        }
    }

    // The entries work like their buttons and keep their enabling and tooltips.
    b.buttons[3]->setEnabled(false);
    EXPECT_FALSE(b.bar.overflowAction(b.buttons[3])->isEnabled());
    // Triggering the disabled Discard entry runs nothing, so `ran` holds only the enabled entry's
    // label.
    b.bar.overflowAction(b.buttons[3])->trigger();
    b.bar.overflowAction(b.buttons[4])->trigger();
    EXPECT_EQ(b.ran, (std::vector<QString>{"Manufacture Reset"}));
    EXPECT_EQ(b.bar.overflowAction(b.buttons[4])->toolTip(), "Manufacture Reset tooltip");
    EXPECT_FALSE(b.bar.overflowAction(b.buttons[4])->icon().isNull());

    b.resizeTo(b.bar.moreButton()->sizeHint().width());
    EXPECT_TRUE(b.shown().empty());
    // With every item overflowed the menu shows 5 entries plus 2 separators, 7 in all.
    EXPECT_EQ(b.inMenu().size(), 7u);

    b.resizeTo(full);
    EXPECT_EQ(b.shown().size(), 5u);
    EXPECT_FALSE(b.bar.moreButton()->isVisible());
    EXPECT_TRUE(b.inMenu().empty());
}

TEST(CommandBar, BadgeSitsOnTheItemAndMarksItsMenuEntry)
{
    Bar b;
    QToolButton* upload = b.buttons[0];
    // The unbadged icon is captured first so the badge's mark on the entry can be detected.
    const QImage plain = b.bar.overflowAction(upload)->icon().pixmap(16, 16).toImage();
    b.bar.setBadgeVisible(upload, true);
    ASSERT_NE(b.bar.badge(upload), nullptr);
    EXPECT_EQ(b.bar.badge(upload)->parentWidget(), upload);
    // The badge is a child of the button, placed at (1, 1) in the button's coordinates.
    EXPECT_EQ(b.bar.badge(upload)->pos(), QPoint(1, 1));
    EXPECT_TRUE(b.bar.badge(upload)->isVisible());
    EXPECT_NE(b.bar.overflowAction(upload)->icon().pixmap(16, 16).toImage(), plain);
    b.bar.setBadgeVisible(upload, false);
    EXPECT_FALSE(b.bar.badge(upload)->isVisible());
}

TEST(CommandBar, TheMoreButtonOpensTheMenu)
{
    Bar b;
    // Only the more button fits, so Download can be reached only through the menu.
    b.resizeTo(b.bar.moreButton()->sizeHint().width() + 10);
    QMenu* menu = b.bar.overflowMenu();
    bool opened = false;
    // The press runs the menu's own event loop; the entry is clicked from inside it.
    QTimer::singleShot(0, menu, [&] {
        // The wait gives the menu up to 20 seconds to appear before the entry is clicked.
        opened = QTest::qWaitFor([&] { return menu->isVisible(); }, 20000);
        const QPoint at = menu->actionGeometry(b.bar.overflowAction(b.buttons[1])).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        // Closing a menu the click left open ends its event loop, so the press on the more button
        // returns.
        if (menu->isVisible())
            menu->close();
    });
    QTest::mouseClick(b.bar.moreButton(), Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(b.ran, (std::vector<QString>{"Download"}));
    // Choosing an entry both runs its action and closes the menu.
    EXPECT_FALSE(menu->isVisible());
}

} // namespace
