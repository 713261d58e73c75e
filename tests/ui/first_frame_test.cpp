#include "ui/first_frame.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korvane;

TEST(AfterFirstPaintOf, RunsOnceAfterTheWidgetsFirstPaintAndNotForAWidgetGoneBefore)
{
    QWidget window;
    window.resize(200, 120);
    auto* child = new QWidget(&window);
    child->resize(100, 60);
    auto* gone = new QWidget(&window);
    gone->resize(50, 50);
    int runs = 0;
    bool paintedFirst = false;
    afterFirstPaintOf(child, [&] {
        ++runs;
        paintedFirst = !child->visibleRegion().isEmpty();
    });
    afterFirstPaintOf(gone, [&] { ADD_FAILURE() << "ran for a deleted widget"; });

    // Nothing is painted before the window shows.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);

    delete gone;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    EXPECT_TRUE(paintedFirst);

    // Later paints run nothing more.
    child->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}
