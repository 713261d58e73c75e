#pragma once

class QThreadPool;

namespace korvane {

// The threads of blocking work: keyboard sessions (1 ms pauses, the lock's wait of up to 3 s), file
// reads, and start-up's work that runs while the first frames are painted (hid_init, the fonts, the
// loading logo). Not Qt's global pool: the raster engine splits large fills over that one and waits
// for them on the UI thread, so a session holding its only thread (one core) stalls every paint.
QThreadPool& backgroundWorkPool();

} // namespace korvane
