#pragma once

#include <chrono>

namespace korvane {

// The time the device lock measures its limit by while it waits for another running copy.
// Tests drive their own, so no verdict depends on how fast the machine is.
class LockClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~LockClock() = default;
    virtual TimePoint now() = 0;
    virtual void pause(std::chrono::milliseconds duration) = 0;

    static LockClock& system();
};

} // namespace korvane
