/*
 * Checks that WindowResizeGrips covers a window's edges and corners with child widgets that show
 * the matching resize cursor and report their edges through the callback on a left press. The
 * checks also cover that the interior still reaches the content, that the grips follow a resize,
 * and that a maximised window has none showing.
 */
#include "ui/window_resize_grips.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korvane;

TEST(WindowResizeGrips, EdgesAndCornersShowTheResizeCursorsAndStartTheResize)
{
    QWidget window;
    window.resize(600, 800);
    auto* content = new QWidget(&window);
    content->setGeometry(0, 0, 600, 800);
    std::vector<Qt::Edges> started;
    // Grips are made after the content, so childAt, which finds the topmost child, reaches a grip
    // near the border.
    WindowResizeGrips grips(&window, [&](Qt::Edges edges) { started.push_back(edges); });
    window.show();

    struct Case {
        QPoint at;
        Qt::Edges edges;
        Qt::CursorShape cursor;
    };
    // Points within three pixels of a border; where two borders meet, the expected edges are both
    // of them, so the corner grip wins there.
    const std::vector<Case> cases{
        {{2, 400}, Qt::LeftEdge, Qt::SizeHorCursor},
        {{597, 400}, Qt::RightEdge, Qt::SizeHorCursor},
        {{300, 1}, Qt::TopEdge, Qt::SizeVerCursor},
        {{300, 798}, Qt::BottomEdge, Qt::SizeVerCursor},
        {{2, 2}, Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
        {{597, 2}, Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
        {{2, 797}, Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
        {{597, 797}, Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
    };
    for (const auto& c : cases) {
        QWidget* under = window.childAt(c.at);
        ASSERT_NE(under, nullptr);
        ASSERT_EQ(under->objectName(), "windowResizeGrip") << c.at.x() << "," << c.at.y();
        EXPECT_EQ(under->cursor().shape(), c.cursor);
        // Cleared before each press, so exactly one callback per case is checked.
        started.clear();
        QTest::mousePress(under, Qt::LeftButton, {}, under->mapFrom(&window, c.at));
        QTest::mouseRelease(under, Qt::LeftButton, {}, under->mapFrom(&window, c.at));
        EXPECT_EQ(started, std::vector<Qt::Edges>{c.edges});
    }
    // Inside, the content is reached.
    EXPECT_EQ(window.childAt(QPoint(300, 400)), content);

    // They follow the window's size, and a maximised window has no edges to drag.
    window.resize(700, 900);
    // Delivers the posted resize events, so the grips move before they are looked up.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.childAt(QPoint(697, 897))->objectName(), "windowResizeGrip");
    window.setWindowState(Qt::WindowMaximized);
    QCoreApplication::sendPostedEvents();
    for (QWidget* grip : grips.grips())
        EXPECT_FALSE(grip->isVisible());
}
