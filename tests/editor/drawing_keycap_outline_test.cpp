/*
 * Checks the keycap outline geometry: rounded rectangles whose corners are cut back by the radius,
 * smaller cuts on short edges, polygon outlines scaled from key units to pixels, a notched
 * polygon, and empty paths for too few points. square45 is a one-unit key drawn at 45 x 45 px.
 * isoEnter is a six-point polygon 1.5 units wide and 2 tall, given in key units.
 */
#include "editor/drawing/keycap_outline.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

KeycapShape square45()
{
    return KeycapShape{{45, 45}, 1, 1, 0.1, std::nullopt};
}

// The polygon leaves out x 0 to 0.25 for y 1 to 2, which forms the notch at the lower left.
const LayoutPolygon isoEnter{{0, 0}, {1.5, 0}, {1.5, 2}, {0.25, 2}, {0.25, 1}, {0, 1}};

TEST(KeycapOutline, RectangleCornersAreCutBackByTheRadius)
{
    const QPainterPath path = keycapOutlinePath(square45(), 4);
    // The path starts on the top edge, one radius in from the left corner.
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(4, 0));
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 45, 45));
    // The corner arc is centred at (4, 4): (0.3, 0.3) is about 5.2 away and falls outside, (2, 2)
    // is about 2.8 away and falls inside. (44.7, 44.7) lies likewise outside the arc centred at
    // (41, 41).
    EXPECT_FALSE(path.contains(QPointF(0.3, 0.3)));
    EXPECT_TRUE(path.contains(QPointF(2, 2)));
    EXPECT_TRUE(path.contains(QPointF(22.5, 22.5)));
    EXPECT_FALSE(path.contains(QPointF(44.7, 44.7)));
}

TEST(KeycapOutline, EveryStraightPartRunsBetweenTheCutPoints)
{
    // Line ends of a 45 x 45 square with radius 4: each edge from 4 to 41.
    const QPainterPath path = keycapOutlinePath(square45(), 4);
    std::vector<QPointF> lineEnds;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::LineToElement) {
            lineEnds.emplace_back(path.elementAt(i));
        }
    }
    const std::vector<QPointF> expected{{41, 0}, {45, 41}, {4, 45}, {0, 4}};
    // Only the first four line ends are compared, in the order top, right, bottom, left.
    ASSERT_GE(lineEnds.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lineEnds[i], expected[i]) << i;
    }
}

TEST(KeycapOutline, EdgesShorterThanTwiceTheRadiusAreCutInHalf)
{
    // 6 px wide: the top edge is cut by 3 from each corner, the long sides by the full radius.
    const KeycapShape narrow{{6, 45}, 1, 1, 0.1, std::nullopt};
    const QPainterPath path = keycapOutlinePath(narrow, 4);
    // Half of 6 is 3, which is less than the radius 4, so the top edge starts at x 3.
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(3, 0));
    EXPECT_TRUE(path.contains(QPointF(3, 22)));
    EXPECT_EQ(path.boundingRect().width(), 6);
}

TEST(KeycapOutline, PolygonPointsScaleFromKeyUnitsToTheBox)
{
    const KeycapShape enter{{45, 45}, 1.5, 2, 0.1, isoEnter};
    const std::vector<QPointF> expected{{0, 0}, {67.5, 0}, {67.5, 90}, {11.25, 90}, {11.25, 45}, {0, 45}};
    // At 45 px per unit, 1.5 x 2 units gives 67.5 x 90; for example, (0.25, 1) becomes (11.25,
    // 45).
    const auto points = keycapOutlinePoints(enter, keycapPixelSize(enter));
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(points[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(points[i].y(), expected[i].y(), 1e-9) << i;
    }
    // A widget rounded to whole pixels stretches the outline to its own size.
    const auto stretched = keycapOutlinePoints(square45(), QSizeF(50, 40));
    EXPECT_EQ(stretched, (std::vector<QPointF>{{0, 0}, {50, 0}, {50, 40}, {0, 40}}));
}

TEST(KeycapOutline, IsoEnterLeavesTheNotchEmpty)
{
    const QPainterPath path = keycapOutlinePath(KeycapShape{{45, 45}, 1.5, 2, 0.1, isoEnter}, 4);
    // In pixels the notch spans x 0 to 11.25 and y 45 to 90: (5, 70) lies inside it, (30, 70) to
    // its right, and (5, 20) above it.
    EXPECT_TRUE(path.contains(QPointF(5, 20)));
    EXPECT_TRUE(path.contains(QPointF(30, 70)));
    EXPECT_FALSE(path.contains(QPointF(5, 70)));
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 67.5, 90));
}

TEST(KeycapOutline, TooFewPointsGiveNoOutline)
{
    // Two points enclose no area. An empty polygon in the shape also gives an empty path, not the
    // plain rectangle.
    EXPECT_TRUE(roundedPolygonPath({{0, 0}, {10, 0}}, 4).isEmpty());
    EXPECT_TRUE(keycapOutlinePath(KeycapShape{{45, 45}, 1, 1, 0.1, LayoutPolygon{}}, 4).isEmpty());
}

} // namespace
} // namespace korvane
