#pragma once

#include "model/layout/keycap_shape.h"

#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <vector>

namespace korvane {

// A closed polygon with every corner rounded: each edge is cut back by `radius` (by half the edge
// when it is shorter than 2 x radius) and the cut points are joined by a quadratic curve through the corner.
QPainterPath roundedPolygonPath(const std::vector<QPointF>& points, double radius);

// The shape's corner points in pixels of `box`: the polygon (or the rectangle) normalised to -1..1
// about the centre of its own pixel size and scaled back to the box.
std::vector<QPointF> keycapOutlinePoints(const KeycapShape& shape, const QSizeF& box);

// The outline both keycap styles paint, in a box of the shape's pixel size unless one is given.
QPainterPath keycapOutlinePath(const KeycapShape& shape, double radius);
QPainterPath keycapOutlinePath(const KeycapShape& shape, double radius, const QSizeF& box);

QSizeF keycapPixelSize(const KeycapShape& shape);

} // namespace korvane
