#pragma once

class QAbstractAnimation;
class QWidget;

namespace korvane {

// Runs `animation` (an endless one) while `widget` is shown and pauses it while the widget is
// hidden: a hidden widget has nothing to animate, and the animation's timer would only wake the
// UI thread.
void animateWhileShown(QWidget* widget, QAbstractAnimation* animation);

} // namespace korvane
