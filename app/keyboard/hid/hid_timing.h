#pragma once

#include <chrono>

namespace korvane {

// Bounds of the read and write loops, so a silent keyboard cannot hold the lock for ever.
// Tests shorten them; the 1 ms pauses between library calls stay as they are.
struct HidTiming {
    std::chrono::milliseconds responseDeadline{2000};
    std::chrono::milliseconds writeDeadline{2000};
};

} // namespace korvane
