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
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 0);

    delete gone;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 1; }));
    EXPECT_TRUE(paintedFirst);

    // Later paints run nothing more; a later paint's work, after it, marks the end of the wait.
    child->repaint();
    bool laterRan = false;
    afterFirstPaintOf(&window, [&] { laterRan = true; });
    window.repaint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return laterRan; }));
    EXPECT_EQ(runs, 1);
}

// In every test, as in a process of its own, work waits for the first paint of a window shown then,
// whatever windows earlier tests painted.
TEST(AfterFirstFrame, WaitsForTheFirstPaintOfAShownWindowAndRunsAtOnceAfterIt)
{
    QObject context;
    int runs = 0;
    afterFirstFrame(&context, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "no window is shown: nothing to wait for";

    QWidget window;
    window.resize(200, 120);
    window.show();
    afterFirstFrame(&context, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "ran before the window painted";
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 2; }));

    afterFirstFrame(&context, [&] { ++runs; });
    EXPECT_EQ(runs, 3);
}
