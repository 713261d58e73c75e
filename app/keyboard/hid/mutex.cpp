/*
 * Implements the keyboard lock. Each acquire takes a ticket at the back of a deque and waits on a
 * condition variable until its ticket is at the front. With the queue unlocked, it then polls the
 * optional cross-process file lock until the same deadline. release marks the permit, unlocks the
 * file, pops the head and wakes the waiters. Time is read through a replaceable LockClock, and a
 * single slot holds one permit for hand-over between sessions.
 */
#include "keyboard/hid/mutex.h"

#include "keyboard/hid/hid_exception.h"
#include "log/app_logger.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace korvane {

namespace {

class SystemLockClock final : public LockClock {
public:
    TimePoint now() override { return std::chrono::steady_clock::now(); }
    void pause(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

} // namespace

LockClock& LockClock::system()
{
    static SystemLockClock clock;
    return clock;
}

Mutex::Mutex(std::chrono::milliseconds timeout, std::shared_ptr<DeviceFileLock> fileLock)
    : timeout_(timeout)
    , fileLock_(std::move(fileLock))
    , clock_(&LockClock::system())
{
}

Mutex& Mutex::process()
{
    static Mutex mutex(defaultTimeout, std::make_shared<DeviceFileLock>(DeviceFileLock::defaultPath()));
    return mutex;
}

std::shared_ptr<HidLockPermit> Mutex::acquire()
{
    std::unique_lock lock(mutex_);
    LockClock& clock = *clock_;
    // One deadline covers both waits: with a 3000 ms time-out, 2500 ms spent in the queue leaves
    // 500 ms for the file.
    const auto deadline = clock.now() + timeout_;
    const auto ticket = nextTicket_++;
    queue_.push_back(ticket);
    // Clamped at zero, so a clock already past the deadline turns wait_for into a single check of
    // the predicate.
    const auto inProcessWait = std::max(std::chrono::steady_clock::duration::zero(), deadline - clock.now());
    if (!headChanged_.wait_for(lock, inProcessWait, [&] { return queue_.front() == ticket; })) {
        // A waiter that timed out removes its own ticket; it cannot be the head, since the
        // predicate was false when the wait returned.
        queue_.erase(std::find(queue_.begin(), queue_.end(), ticket));
        return nullptr;
    }
    // The head tries the file without the queue locked, so that others can line up meanwhile.
    lock.unlock();
    const bool taken = takeFileLock(clock, deadline);
    lock.lock();
    if (!taken) {
        // The head gives up its place and wakes the others so the next ticket can try.
        queue_.pop_front();
        headChanged_.notify_all();
        return nullptr;
    }
    return std::make_shared<HidLockPermit>(*this, nextId_++);
}

bool Mutex::takeFileLock(LockClock& clock, LockClock::TimePoint deadline)
{
    if (!fileLock_)
        return true;
    bool waiting = false;
    for (;;) {
        // An unusable file leaves the lock as strong as it was within this process alone; the
        // file lock has said so in the log.
        if (fileLock_->tryLock() != DeviceFileLock::Attempt::heldElsewhere)
            return true;
        // Logged once per acquire, on the first refusal.
        if (!std::exchange(waiting, true))
            appLogger().debug("The keyboard is in use by another running copy of the program; waiting");
        const auto now = clock.now();
        if (now >= deadline)
            return false;
        // Sleeps the retry interval, or less near the deadline: with 4.2 ms left it rounds up to 5
        // ms, so the last try lands at or after the deadline.
        clock.pause(std::min<std::chrono::milliseconds>(
            fileLockRetry, std::chrono::ceil<std::chrono::milliseconds>(deadline - now)));
    }
}

void Mutex::release(const std::shared_ptr<HidLockPermit>& permit)
{
    std::lock_guard lock(mutex_);
    // exchange makes a second release of the same permit fail before the file or the queue is
    // touched.
    if (permit->released_.exchange(true))
        throw StateError("Already released");
    if (fileLock_)
        fileLock_->unlock();
    if (!queue_.empty())
        queue_.pop_front();
    headChanged_.notify_all();
}

std::chrono::milliseconds Mutex::timeout() const
{
    std::lock_guard lock(mutex_);
    return timeout_;
}

void Mutex::setTimeout(std::chrono::milliseconds timeout)
{
    std::lock_guard lock(mutex_);
    timeout_ = timeout;
}

void Mutex::setClock(LockClock& clock)
{
    std::lock_guard lock(mutex_);
    clock_ = &clock;
}

int Mutex::queueLength() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size());
}

std::string Mutex::fileLockPath() const
{
    return fileLock_ ? fileLock_->path() : std::string();
}

void Mutex::putInSlot(std::shared_ptr<HidLockPermit> permit)
{
    std::lock_guard lock(mutex_);
    slot_ = std::move(permit);
}

std::shared_ptr<HidLockPermit> Mutex::takeFromSlot()
{
    std::lock_guard lock(mutex_);
    return std::exchange(slot_, nullptr);
}

} // namespace korvane
