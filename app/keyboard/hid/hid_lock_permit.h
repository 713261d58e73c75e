#pragma once

#include <atomic>
#include <cstdint>

namespace korvane {

class Mutex;

// The token of the lock's holder; valid until released once.
class HidLockPermit {
public:
    HidLockPermit(Mutex& mutex, std::uint64_t id)
        : mutex_(mutex)
        , id_(id)
    {
    }

    Mutex& mutex() const { return mutex_; }
    // Stands for the permit in the log lines.
    std::uint64_t identityHash() const { return id_; }
    bool released() const { return released_.load(); }

private:
    friend class Mutex;
    Mutex& mutex_;
    std::uint64_t id_;
    std::atomic<bool> released_{false};
};

} // namespace korvane
