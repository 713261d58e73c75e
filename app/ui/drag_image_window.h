#pragma once

namespace korvane {

// Qt's X11 drag makes its image window twice (a tooltip window is made again when shown), and the
// second one misses the empty input shape: the pointer then hits the image, and every move of the
// drag walks the display's window tree to find what is under it, tens of round trips to the X
// server a move. Setting the image's flag again gives it that shape; call it once the drag runs.
void keepDragImageTransparentForInput();

} // namespace korvane
