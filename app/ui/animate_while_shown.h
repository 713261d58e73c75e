#pragma once

#include <functional>

class QVariantAnimation;
class QWidget;

namespace korvane {

// An endless animation of `widget` from `from` to `to` in `durationMs`, again and again, that
// hands each value to `step`. It runs while the widget is shown and pauses while it is hidden: a
// hidden widget has nothing to animate, and the animation's timer would only wake the UI thread.
QVariantAnimation* animateWhileShown(QWidget* widget, double from, double to, int durationMs,
    std::function<void(double)> step);

} // namespace korvane
