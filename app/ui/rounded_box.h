#pragma once

#include <QColor>
#include <QRect>

#include <functional>

class QPainter;

namespace korvane {

// Fills the rounded box inside `rect` and draws its 1 px outline, antialiased: the pixels of
// fillPath and drawPath of the box inset by half a pixel. Where the painter maps to whole device
// pixels, a low box (a chip, a pill) is filled and stroked whole in bands of rows; in a higher one
// only the corners are stroked and the straight sides are plain fills, stroking the whole outline
// was most of a large card's paint. It paints in pieces small enough that the raster
// engine fills them on the painting thread: it hands a larger fill to its thread pool and waits,
// which on a loaded machine costs more than the fill.
void paintRoundedBox(QPainter& painter, const QRect& rect, double radius, const QColor& fill, const QColor& outline);

// The pixels of painter.fillRect(rect, colour), in such pieces.
void fillRectInPieces(QPainter& painter, const QRect& rect, const QColor& colour);

// Runs `paint` once for each piece of the painter's coordinates, clipped to it, the painter's state
// restored after each: the pixels of one run, filled on the painting thread. The pieces split
// `area` in rows at most `lines` high and, when `columns` is given, in columns at most that wide
// (the outermost reach beyond it: what is drawn outside `area` stays). An antialiased outline gives
// a line a few runs, fewer lines then; a thin translucent stroke along a line a run for each pixel,
// narrow columns then. Where the painter does not map to whole device pixels it runs once,
// unclipped. `paint` may narrow the clip but not switch it off.
void paintInPieces(QPainter& painter, const QRect& area, const std::function<void()>& paint, int lines = 30,
    int columns = 0);

} // namespace korvane
