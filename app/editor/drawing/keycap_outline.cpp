/*
 * Builds keycap outlines as painter paths. keycapOutlinePoints maps a shape's polygon, or its
 * plain rectangle, into a pixel box. roundedPolygonPath then rounds every corner of those points.
 * keycapOutlinePath joins the two steps, in the given box or in the shape's own pixel size.
 */
#include "editor/drawing/keycap_outline.h"

#include <QLineF>

#include <algorithm>

namespace korvane {

namespace {

// The point `distance` along the edge from `from` towards `to`.
QPointF along(QPointF from, QPointF to, double distance)
{
    const double length = QLineF(from, to).length();
    // A zero-length edge (two equal points) returns the start point instead of dividing by zero.
    if (length <= 0) {
        return from;
    }
    return from + (to - from) * (distance / length);
}

double cutOf(QPointF a, QPointF b, double radius)
{
    // The cut is capped at half the edge so the cuts from both ends never cross. Example: radius 6
    // on an 8-long edge cuts 4 from each end.
    return std::min(radius, QLineF(a, b).length() / 2);
}

} // namespace

QPainterPath roundedPolygonPath(const std::vector<QPointF>& points, double radius)
{
    QPainterPath path;
    const std::size_t count = points.size();
    // Fewer than three points make no polygon and give an empty path.
    if (count < 3) {
        return path;
    }
    // Starts on the first edge just after the first corner and ends with that corner's curve.
    const auto at = [&](std::size_t i) { return points[i % count]; };
    path.moveTo(along(at(0), at(1), cutOf(at(0), at(1), radius)));
    // The loop runs to i == count, so the last step rounds corner 0 and ends where the path
    // started.
    for (std::size_t i = 1; i <= count; ++i) {
        const QPointF corner = at(i);
        const QPointF previous = at(i - 1);
        const QPointF next = at(i + 1);
        path.lineTo(along(corner, previous, cutOf(corner, previous, radius)));
        path.quadTo(corner, along(corner, next, cutOf(corner, next, radius)));
    }
    path.closeSubpath();
    return path;
}

QSizeF keycapPixelSize(const KeycapShape& shape)
{
    const LayoutSize size = shape.pixelSize();
    return {size.width, size.height};
}

std::vector<QPointF> keycapOutlinePoints(const KeycapShape& shape, const QSizeF& box)
{
    const double pw = shape.unitSize.width * shape.width;
    const double ph = shape.unitSize.height * shape.height;
    const LayoutPolygon rectangle{{0, 0}, {shape.width, 0}, {shape.width, shape.height}, {0, shape.height}};
    const LayoutPolygon& polygon = shape.polygon ? *shape.polygon : rectangle;
    std::vector<QPointF> points;
    points.reserve(polygon.size());
    for (const LayoutPoint& p : polygon) {
        // Example: unit width 10 and shape width 2 give pw 20. x = 2 maps to (20 - 10) / 10 = 1,
        // the box's right edge, and x = 0 maps to -1, its left edge. A zero pixel size maps every
        // point to the centre.
        const double nx = pw > 0 ? (p.x * shape.unitSize.width - pw / 2) / (pw / 2) : 0;
        const double ny = ph > 0 ? (p.y * shape.unitSize.height - ph / 2) / (ph / 2) : 0;
        points.emplace_back((nx + 1) * box.width() / 2, (ny + 1) * box.height() / 2);
    }
    return points;
}

QPainterPath keycapOutlinePath(const KeycapShape& shape, double radius, const QSizeF& box)
{
    return roundedPolygonPath(keycapOutlinePoints(shape, box), radius);
}

QPainterPath keycapOutlinePath(const KeycapShape& shape, double radius)
{
    return keycapOutlinePath(shape, radius, keycapPixelSize(shape));
}

} // namespace korvane
