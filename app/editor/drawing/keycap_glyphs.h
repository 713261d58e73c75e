#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace korvane {

// The two glyphs a keycap draws, as vector shapes filling `box` (a square of the icon size).
// Warning: a rounded triangle with an exclamation mark cut out.
void paintWarningGlyph(QPainter& painter, const QRectF& box, const QColor& colour);
// Modifier marker: a six-spoked asterisk.
void paintModifierGlyph(QPainter& painter, const QRectF& box, const QColor& colour);

} // namespace korvane
