#pragma once

#include "keyboard/hid/lock_clock.h"

#include <functional>
#include <mutex>

namespace testlink {

// A clock that moves only by the lock's own pauses; `onPause` runs after each, outside its lock.
class ManualLockClock final : public korvane::LockClock {
public:
    TimePoint now() override
    {
        std::lock_guard lock(mutex_);
        return now_;
    }
    void pause(std::chrono::milliseconds duration) override
    {
        {
            std::lock_guard lock(mutex_);
            now_ += duration;
            ++pauses_;
        }
        if (onPause)
            onPause();
    }
    std::chrono::milliseconds elapsed()
    {
        std::lock_guard lock(mutex_);
        return std::chrono::duration_cast<std::chrono::milliseconds>(now_ - TimePoint{});
    }
    int pauses()
    {
        std::lock_guard lock(mutex_);
        return pauses_;
    }

    std::function<void()> onPause;

private:
    std::mutex mutex_;
    TimePoint now_{};
    int pauses_ = 0;
};

} // namespace testlink
