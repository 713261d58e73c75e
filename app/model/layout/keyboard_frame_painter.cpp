/*
 * Builds the two fixed case outlines once and paints each onto a FrameCanvas, filled and then
 * stroked, between a save and a restore call.
 */
#include "model/layout/keyboard_frame_painter.h"

#include <functional>
#include <string_view>

namespace korvane {

namespace {

constexpr double cornerRadius = 5;
constexpr bool clockwise = true;
constexpr bool counterClockwise = false;

// The left unit is traced clockwise from its top-left corner, with corners of radius 5; its right
// edge slants out from x 340 to 364 between y 172 and 262.
FramePath buildLeftUnit()
{
    FramePath path;
    path.moveTo(7, 2)
        .lineTo(335, 2)
        .relativeArcTo(5, 5, cornerRadius, clockwise)
        .lineTo(340, 172)
        .lineTo(364, 262)
        .lineTo(364, 323)
        .relativeArcTo(-5, 5, cornerRadius, clockwise)
        .lineTo(7, 328)
        .relativeArcTo(-5, -5, cornerRadius, clockwise)
        .lineTo(2, 7)
        .relativeArcTo(5, -5, cornerRadius, clockwise);
    return path;
}

// Its left edge runs parallel to the left unit's stepped right edge, 6 px further right.
FramePath buildRightUnit()
{
    FramePath path;
    path.moveTo(346, 7)
        .lineTo(346, 172)
        .lineTo(370, 262)
        .lineTo(370, 323)
        .relativeArcTo(5, 5, cornerRadius, counterClockwise)
        .lineTo(819, 328)
        .relativeArcTo(5, -5, cornerRadius, counterClockwise)
        .lineTo(824, 7)
        .relativeArcTo(-5, -5, cornerRadius, counterClockwise)
        .lineTo(351, 2)
        .relativeArcTo(-5, 5, cornerRadius, counterClockwise);
    return path;
}

} // namespace

const FrameStroke& KeyboardFramePainter::stroke()
{
    static const FrameStroke value{0xFF000000, 2, true};
    return value;
}

const FramePath& KeyboardFramePainter::leftUnitOutline()
{
    // A function-local static builds each outline on the first call and returns the same object
    // afterwards.
    static const FramePath path = buildLeftUnit();
    return path;
}

const FramePath& KeyboardFramePainter::rightUnitOutline()
{
    static const FramePath path = buildRightUnit();
    return path;
}

void KeyboardFramePainter::paint(FrameCanvas& canvas, LayoutSize) const
{
    canvas.save();
    // Each unit is filled before it is stroked so that the border lies over the fill, and the left
    // unit is drawn first.
    for (const FramePath* outline : {&leftUnitOutline(), &rightUnitOutline()}) {
        canvas.fillPath(*outline, fillArgb);
        canvas.strokePath(*outline, stroke());
    }
    canvas.restore();
}

std::size_t KeyboardFramePainter::hash() const
{
    return std::hash<std::string_view>{}("KeyboardFramePainter");
}

} // namespace korvane
