#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace korvane {

// Runs `work` on the UI thread once a shown window has painted its first frame, or at once when
// that has happened or no window is shown (nothing to wait for). Work for the start-up that the
// first frame does not need waits here. Dropped when `context` is gone by then.
void afterFirstFrame(QObject* context, std::function<void()> work);

// Forgets the first frame and drops the work waiting for it: each test starts as a process does,
// before any window has painted.
void resetFirstFrameForTests();

// Runs `work` on the UI thread after `widget` has painted for the first time (once that frame is
// done). Dropped when `widget` is gone by then.
void afterFirstPaintOf(QWidget* widget, std::function<void()> work);

} // namespace korvane
