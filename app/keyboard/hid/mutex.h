#pragma once

#include "keyboard/hid/device_file_lock.h"
#include "keyboard/hid/hid_lock_permit.h"
#include "keyboard/hid/lock_clock.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace korvane {

// The keyboard's lock: waiters are served strictly first-in-first-out, a waiter that got no
// permit within the time-out leaves the queue. Thread-safe, since sessions run on worker threads.
// With a file lock, the holder also holds that file, so that another running copy of the
// program waits for it too; both are taken within the same time-out and released together.
class Mutex {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{3000};
    // How often the head of the queue tries the file again while another copy holds it.
    static constexpr std::chrono::milliseconds fileLockRetry{10};

    explicit Mutex(std::chrono::milliseconds timeout = defaultTimeout, std::shared_ptr<DeviceFileLock> fileLock = nullptr);

    // The lock of the process, shared by every keyboard session, with the file lock every
    // running copy shares.
    static Mutex& process();

    // A permit, or null when none came within the time-out.
    std::shared_ptr<HidLockPermit> acquire();
    // Throws StateError "Already released" for a permit given up before.
    void release(const std::shared_ptr<HidLockPermit>& permit);

    std::chrono::milliseconds timeout() const;
    void setTimeout(std::chrono::milliseconds timeout);
    // The clock the wait for another copy is measured by (the system's unless a test sets one).
    void setClock(LockClock& clock);
    // Waiters in the queue, the holder included.
    int queueLength() const;
    // Empty without a file lock.
    std::string fileLockPath() const;

    // The slot for the open session's permit.
    void putInSlot(std::shared_ptr<HidLockPermit> permit);
    // Empties the slot and hands back what it held, in one step, so a permit handed to the next
    // session in between is never lost.
    std::shared_ptr<HidLockPermit> takeFromSlot();

private:
    bool takeFileLock(LockClock& clock, LockClock::TimePoint deadline);

    mutable std::mutex mutex_;
    std::condition_variable headChanged_;
    // Tickets of the waiters; the head holds the lock or is taking the file lock.
    std::deque<std::uint64_t> queue_;
    std::chrono::milliseconds timeout_;
    std::shared_ptr<DeviceFileLock> fileLock_;
    LockClock* clock_;
    std::uint64_t nextTicket_ = 1;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<HidLockPermit> slot_;
};

} // namespace korvane
