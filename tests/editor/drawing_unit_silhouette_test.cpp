/*
 * Tests the outline of one unit of a split keyboard and the painter that strokes it.
 * unitSilhouettePath builds a QPainterPath for a box size and a side. The checks probe points with
 * contains(), read the bounding box, and walk the edges row by row. The left and right shapes have
 * a stepped thumb edge with a notch; the standalone shape keeps a full right edge.
 * UnitSilhouettePainter asks for a repaint when the side or the colour changes, but not for its
 * third value.
 */
#include "drawing_fixtures.h"

#include "editor/drawing/unit_silhouette_painter.h"
#include "editor/drawing/unit_silhouette_path.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace drawingtest;

// Every shape uses a 100 by 50 box, so the notch and set-back numbers in the cases are absolute
// pixels.
constexpr double w = 100;
constexpr double h = 50;

// One probe point. name labels the generated test, and inside says whether the path must contain
// point.
struct InsideCase {
    const char* name;
    SplitCardSide side;
    QPointF point;
    bool inside;
};

class UnitSilhouettePathPoints : public ::testing::TestWithParam<InsideCase> { };

TEST_P(UnitSilhouettePathPoints, InsideOrOutside)
{
    const InsideCase& c = GetParam();
    EXPECT_EQ(unitSilhouettePath(QSizeF(w, h), c.side).contains(c.point), c.inside);
}

// Notch from 0.44 H = 22 to 0.78 H = 39; the set-back edge is 10 in from the thumb side.
INSTANTIATE_TEST_SUITE_P(Sides, UnitSilhouettePathPoints,
    ::testing::Values(
        InsideCase{"leftCentre", SplitCardSide::left, {50, 25}, true},
        InsideCase{"leftSetBackAboveNotch", SplitCardSide::left, {95, 10}, false},
        InsideCase{"leftInsideSetBack", SplitCardSide::left, {88, 10}, true},
        InsideCase{"leftFullWidthBelowNotch", SplitCardSide::left, {98, 45}, true},
        InsideCase{"leftDiagonalOutside", SplitCardSide::left, {98, 30}, false},
        InsideCase{"leftRoundOuterCorner", SplitCardSide::left, {0.6, 0.6}, false},
        InsideCase{"leftRoundOuterBottomCorner", SplitCardSide::left, {0.6, h - 0.6}, false},
        InsideCase{"leftNearOuterCornerInside", SplitCardSide::left, {3, 3}, true},
        InsideCase{"leftCutInnerBottomCorner", SplitCardSide::left, {w - 0.3, h - 0.3}, false},
        InsideCase{"rightCentre", SplitCardSide::right, {50, 25}, true},
        InsideCase{"rightFullWidthAboveNotch", SplitCardSide::right, {2, 10}, true},
        InsideCase{"rightSetBackBelowNotch", SplitCardSide::right, {5, 45}, false},
        InsideCase{"rightInsideSetBack", SplitCardSide::right, {12, 45}, true},
        InsideCase{"rightRoundOuterCorner", SplitCardSide::right, {w - 0.6, 0.6}, false},
        InsideCase{"rightCutInnerBottomCorner", SplitCardSide::right, {10.3, h - 0.3}, false},
        InsideCase{"standaloneCentre", SplitCardSide::standalone, {50, 25}, true},
        InsideCase{"standaloneRoundCorner", SplitCardSide::standalone, {0.6, 0.6}, false},
        InsideCase{"standaloneRightEdge", SplitCardSide::standalone, {99.5, 25}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// For each side the bounding box is exactly the box, so no rounding or cut pulls in the extreme
// points.
TEST(UnitSilhouettePath, FillsTheWholeBoxOnEverySide)
{
    for (SplitCardSide side : {SplitCardSide::left, SplitCardSide::right, SplitCardSide::standalone}) {
        const QRectF bounds = unitSilhouettePath(QSizeF(w, h), side).boundingRect();
        EXPECT_NEAR(bounds.left(), 0, 1e-9);
        EXPECT_NEAR(bounds.top(), 0, 1e-9);
        EXPECT_NEAR(bounds.right(), w, 1e-9);
        EXPECT_NEAR(bounds.bottom(), h, 1e-9);
    }
}

TEST(UnitSilhouettePath, ThumbEdgesOfBothUnitsRunParallel)
{
    // The right unit's left edge is the left unit's right edge moved 10 px short of the box width,
    // so the two fit side by side like the keyboard's halves.
    const QPainterPath left = unitSilhouettePath(QSizeF(w, h), SplitCardSide::left);
    const QPainterPath right = unitSilhouettePath(QSizeF(w, h), SplitCardSide::right);
    // Rows within 6 px of the top and bottom are skipped. leftEdge steps right by 0.25 while the
    // left shape still contains the next point; rightEdge steps right until the right shape
    // begins. The difference must be w - 10 = 90: for example, a left edge at 98 needs a right
    // edge at 8, within 0.6.
    for (double y = 6; y < h - 6; y += 1) {
        double leftEdge = 0;
        while (leftEdge < w && left.contains(QPointF(leftEdge + 0.25, y))) {
            leftEdge += 0.25;
        }
        double rightEdge = 0;
        while (rightEdge < w && !right.contains(QPointF(rightEdge, y))) {
            rightEdge += 0.25;
        }
        EXPECT_NEAR(leftEdge - rightEdge, w - 10, 0.6) << y;
    }
}

TEST(UnitSilhouettePainter, RepaintsOnlyForAnotherSideOrColour)
{
    // The first candidate differs from base only in the third value (9 against 5), and it must not
    // ask for a repaint.
    const UnitSilhouettePainter base{SplitCardSide::left, Qt::red, 5};
    EXPECT_FALSE(base.shouldRepaint(UnitSilhouettePainter{SplitCardSide::left, Qt::red, 9}));
    EXPECT_TRUE(base.shouldRepaint(UnitSilhouettePainter{SplitCardSide::right, Qt::red, 5}));
    EXPECT_TRUE(base.shouldRepaint(UnitSilhouettePainter{SplitCardSide::left, Qt::blue, 5}));
}

TEST(UnitSilhouettePainter, StrokesTheOutlineInItsColour)
{
    const UnitSilhouettePainter painter{SplitCardSide::left, QColor(0, 200, 0), 5};
    // Paints the left outline into an image of the box size; only the stroke should appear.
    const QImage image = paintToImage(QSize(int(w), int(h)), [&](QPainter& p) { painter.paint(p, QSizeF(w, h)); });
    // On the set-back edge above the notch, nothing right of it, nothing inside.
    EXPECT_GT(image.pixelColor(90, 10).green(), 100);
    EXPECT_EQ(image.pixelColor(97, 10).alpha(), 0);
    EXPECT_EQ(image.pixelColor(50, 25).alpha(), 0);
    EXPECT_GT(image.pixelColor(0, 25).alpha(), 100);
}

} // namespace
} // namespace korvane
