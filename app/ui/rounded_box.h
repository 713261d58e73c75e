#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace korvane {

// Fills the rounded box inside `rect` and draws its 1 px outline, antialiased: the pixels of
// fillPath and drawPath of the box inset by half a pixel. Where the painter maps to whole device
// pixels only the corners are stroked and the straight sides are plain fills; stroking the whole
// outline was most of a large card's paint. It paints in pieces small enough that the raster
// engine fills them on the painting thread: it hands a larger fill to its thread pool and waits,
// which on a loaded machine costs more than the fill.
void paintRoundedBox(QPainter& painter, const QRect& rect, double radius, const QColor& fill, const QColor& outline);

// The pixels of painter.fillRect(rect, colour), in such pieces.
void fillRectInPieces(QPainter& painter, const QRect& rect, const QColor& colour);

} // namespace korvane
