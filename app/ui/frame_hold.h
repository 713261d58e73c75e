#pragma once

class QWidget;

namespace korvane {

// Holds the frames of `window` until the events posted so far have been handled, and paints what
// became dirty meanwhile in a turn of its own after theirs: a change that lands over two turns is
// painted once, when it is whole, and its last step and the frame are not one long turn. The
// frame before stays on screen meanwhile.
void holdFramesOverPostedWork(QWidget* window);
// Whether the frames of `window` are held now.
bool holdsFrames(QWidget* window);

} // namespace korvane
