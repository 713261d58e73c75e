/*
 * Checks the keyboard frame drawing. It verifies that the rounded left and right unit outlines
 * still pass through every corner vertex, and which probe points fall in which unit. It checks
 * that painting fills both units with the case colour and a dark stroke, and that it ignores the
 * size it is given and leaves the painter's state as it found it. The outline tests turn the
 * outlines into Qt paths with toPainterPath; the painting tests render into an 826 x 330
 * transparent image through paintToImage.
 */
#include "drawing_fixtures.h"

#include "editor/drawing/painter_frame_canvas.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace drawingtest;

// Expected fill colour of both units; the fill test compares pixels against it exactly.
const QColor caseColour(0x46, 0x42, 0x42);

// Where the path really goes: move and line ends plus the end point of every curve.
std::vector<QPointF> endPoints(const QPainterPath& path)
{
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto element = path.elementAt(i);
        // A curve ends where the next element is of another type or where the path ends.
        const bool lastOfCurve = element.type == QPainterPath::CurveToDataElement
            && (i + 1 == path.elementCount() || path.elementAt(i + 1).type != QPainterPath::CurveToDataElement);
        if (element.isMoveTo() || element.isLineTo() || lastOfCurve) {
            points.emplace_back(element);
        }
    }
    return points;
}

TEST(PainterFrameCanvas, ArcsEndAtTheOutlineCorners)
{
    // Passes only if every vertex of each outline is a point the path actually reaches, within
    // 1e-6 on each axis.
    for (const FramePath* outline : {&KeyboardFramePainter::leftUnitOutline(), &KeyboardFramePainter::rightUnitOutline()}) {
        const auto points = endPoints(toPainterPath(*outline));
        for (const LayoutPoint& vertex : outline->vertices()) {
            const bool reached = std::any_of(points.begin(), points.end(),
                [&](QPointF p) { return std::abs(p.x() - vertex.x) < 1e-6 && std::abs(p.y() - vertex.y) < 1e-6; });
            EXPECT_TRUE(reached) << vertex.toString();
        }
    }
}

// One probe point and whether the left and the right outline should each contain it. A point in
// neither lies in the gap between the units or outside a rounded corner.
struct FramePointCase {
    const char* name;
    QPointF point;
    bool inLeft;
    bool inRight;
};

class FrameOutlinePoints : public ::testing::TestWithParam<FramePointCase> { };

TEST_P(FrameOutlinePoints, BelongToTheRightUnit)
{
    const FramePointCase& c = GetParam();
    // Each outline is tested on its own, and no case expects a point in both.
    EXPECT_EQ(toPainterPath(KeyboardFramePainter::leftUnitOutline()).contains(c.point), c.inLeft);
    EXPECT_EQ(toPainterPath(KeyboardFramePainter::rightUnitOutline()).contains(c.point), c.inRight);
}

// At y 200 the left unit's diagonal edge is at x 347.5, the right unit's at 353.5.
INSTANTIATE_TEST_SUITE_P(Frame, FrameOutlinePoints,
    ::testing::Values(FramePointCase{"leftBody", {100, 100}, true, false},
        FramePointCase{"rightBody", {600, 100}, false, true},
        FramePointCase{"gapAboveTheStep", {343, 100}, false, false},
        FramePointCase{"leftRoundCorner", {3, 3}, false, false},
        FramePointCase{"leftInsideCorner", {5, 5}, true, false},
        FramePointCase{"rightRoundCorner", {823, 327}, false, false},
        FramePointCase{"leftDiagonalInside", {346, 200}, true, false},
        FramePointCase{"diagonalGap", {350, 200}, false, false},
        FramePointCase{"rightDiagonalInside", {355, 200}, false, true},
        FramePointCase{"leftBelowTheStep", {362, 300}, true, false},
        FramePointCase{"rightBelowTheStep", {372, 300}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Paints into an 826 x 330 image whatever size is passed, so the effect of the size argument alone
// can be compared.
QImage paintFrame(QSizeF given)
{
    return paintToImage(QSize(826, 330), [&](QPainter& p) { paintKeyboardFrame(KeyboardFramePainter(), p, given); });
}

TEST(PainterFrameCanvas, FillsBothUnitsWithTheCaseColourAndABlackStroke)
{
    const QImage image = paintFrame(QSizeF(826, 330));
    EXPECT_EQ(image.pixelColor(100, 100), caseColour);
    EXPECT_EQ(image.pixelColor(600, 200), caseColour);
    // The edge pixels are antialiased, so the stroke only has to come within 40 of black.
    EXPECT_LE(colourDistance(image.pixelColor(2, 160), QColor(Qt::black)), 40);
    EXPECT_LE(colourDistance(image.pixelColor(824, 160), QColor(Qt::black)), 40);
    // (343, 100) lies in the gap between the units and (0, 0) outside the rounded corner, so both
    // stay fully transparent.
    EXPECT_EQ(image.pixelColor(343, 100).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

TEST(PainterFrameCanvas, DrawsTheSameWhateverTheSizeAndLeavesThePainterAsItWas)
{
    // Identical images for 826 x 330 and 10 x 10 show that the drawing does not scale with the
    // given size.
    EXPECT_EQ(paintFrame(QSizeF(826, 330)), paintFrame(QSizeF(10, 10)));
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    // A distinctive pen and brush are set beforehand, and antialiasing starts off, so any state
    // the painting leaves behind shows in the checks below.
    painter.setPen(QPen(Qt::red, 7));
    painter.setBrush(Qt::green);
    paintKeyboardFrame(KeyboardFramePainter(), painter, QSizeF(10, 10));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.pen().widthF(), 7);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
}

} // namespace
} // namespace korvane
