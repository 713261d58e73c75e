#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

namespace korvane {

// Whether a control shows that it has the keyboard focus: only when the focus came by keyboard
// (Tab, Backtab, a shortcut), or came back to a window whose last focus move was by keyboard.
// A click focuses without the ring, as the desktop controls do.
bool showsKeyboardFocus(const QWidget* widget);

// The focus ring of the control set, inside `rect` and rounded like the control: a 2-px stroke in
// the text colour of the theme with a 1-px stroke of the background within it, seen on any fill.
void paintFocusRing(QPainter& painter, const QRectF& rect, double radius);
QColor focusRingOuterColour();
QColor focusRingInnerColour();

// Draws the focus ring over a stock control (tool buttons, push buttons) after its own painting,
// while it shows keyboard focus.
void installFocusRing(QWidget* widget, double radius = 4);

} // namespace korvane
