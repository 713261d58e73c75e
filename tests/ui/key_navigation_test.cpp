#include "ui/key_navigation.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace korvane;

// Shift+Tab from a button after a scrolled column of buttons, and Tab from one before it, reach the
// column's far end, which then shows.
TEST(TabFocusScrollsIntoView, AControlReachedByTabFromOutsideItsScrollAreaShows)
{
    installTabFocusScrollsIntoView();
    for (const bool backwards : {true, false}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QPushButton("before");
        auto* scroll = new QScrollArea;
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setFixedHeight(80);
        auto* column = new QWidget;
        auto* columnLayout = new QVBoxLayout(column);
        std::vector<QPushButton*> buttons;
        for (int i = 0; i < 8; ++i)
            columnLayout->addWidget(buttons.emplace_back(new QPushButton(QString::number(i))));
        scroll->setWidget(column);
        auto* after = new QPushButton("after");
        layout->addWidget(before);
        layout->addWidget(scroll);
        layout->addWidget(after);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        // The column's far end from the side Tab comes from lies out of view.
        QPushButton* target = backwards ? buttons.back() : buttons.front();
        scroll->verticalScrollBar()->setValue(backwards ? 0 : scroll->verticalScrollBar()->maximum());
        QPushButton* from = backwards ? after : before;
        from->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(target->visibleRegion().isEmpty());
        QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return target->hasFocus(); }));
        EXPECT_FALSE(target->visibleRegion().isEmpty()) << (backwards ? "Shift+Tab" : "Tab");
    }
}
