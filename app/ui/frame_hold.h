#pragma once

#include <functional>

class QWidget;

namespace korvane {

// Holds the frames of `window` until the events posted so far have been handled, and paints what
// became dirty meanwhile in a turn of its own after theirs: a change that lands over two turns is
// painted once, when it is whole, and its last step and the frame are not one long turn. The
// frame before stays on screen meanwhile.
void holdFramesOverPostedWork(QWidget* window);
// Whether `window` holds its frames now.
bool holdsFrames(QWidget* window);

// Runs `step` while `window` holds its frames, in a timer turn of its own after the work posted so
// far and the steps given before; the frame comes in a turn after the last step's. Dropped with
// the window. Without a hold it runs at once.
void runWhileFramesHeld(QWidget* window, std::function<void()> step);

} // namespace korvane
