#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace korvane {

// Fills the rounded box inside `rect` and draws its 1 px outline, antialiased: the pixels of
// fillPath and drawPath of the box inset by half a pixel. Where the painter maps to whole device
// pixels only the corners are stroked and the straight sides are plain fills; stroking the whole
// outline was most of a large card's paint.
void paintRoundedBox(QPainter& painter, const QRect& rect, double radius, const QColor& fill, const QColor& outline);

} // namespace korvane
