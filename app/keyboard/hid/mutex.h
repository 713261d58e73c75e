#pragma once

#include "keyboard/hid/hid_lock_permit.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace korvane {

// The keyboard's lock: waiters are served strictly first-in-first-out, a waiter that got no
// permit within the time-out leaves the queue. Thread-safe, since sessions run on worker threads.
class Mutex {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{3000};

    explicit Mutex(std::chrono::milliseconds timeout = defaultTimeout);

    // The lock of the process, shared by every keyboard session.
    static Mutex& process();

    // A permit, or null when none came within the time-out.
    std::shared_ptr<HidLockPermit> acquire();
    // Throws StateError "Already released" for a permit given up before.
    void release(const std::shared_ptr<HidLockPermit>& permit);

    std::chrono::milliseconds timeout() const;
    void setTimeout(std::chrono::milliseconds timeout);
    // Waiters in the queue, the holder included.
    int queueLength() const;

    // The slot for the open session's permit.
    void putInSlot(std::shared_ptr<HidLockPermit> permit);
    // Empties the slot and hands back what it held, in one step, so a permit handed to the next
    // session in between is never lost.
    std::shared_ptr<HidLockPermit> takeFromSlot();

private:
    struct Waiter {
        std::shared_ptr<HidLockPermit> permit;
    };
    void grantHead();

    mutable std::mutex mutex_;
    std::condition_variable granted_;
    std::deque<std::shared_ptr<Waiter>> queue_;
    std::chrono::milliseconds timeout_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<HidLockPermit> slot_;
};

} // namespace korvane
