#include "keyboard/hid/mutex.h"

#include "keyboard/hid/hid_exception.h"

#include <algorithm>
#include <utility>

namespace korvane {

Mutex::Mutex(std::chrono::milliseconds timeout)
    : timeout_(timeout)
{
}

Mutex& Mutex::process()
{
    static Mutex mutex;
    return mutex;
}

void Mutex::grantHead()
{
    queue_.front()->permit = std::make_shared<HidLockPermit>(*this, nextId_++);
    granted_.notify_all();
}

std::shared_ptr<HidLockPermit> Mutex::acquire()
{
    std::unique_lock lock(mutex_);
    auto waiter = std::make_shared<Waiter>();
    queue_.push_back(waiter);
    if (queue_.size() == 1)
        grantHead();
    if (!granted_.wait_for(lock, timeout_, [&] { return waiter->permit != nullptr; })) {
        queue_.erase(std::find(queue_.begin(), queue_.end(), waiter));
        return nullptr;
    }
    return waiter->permit;
}

void Mutex::release(const std::shared_ptr<HidLockPermit>& permit)
{
    std::lock_guard lock(mutex_);
    if (permit->released_.exchange(true))
        throw StateError("Already released");
    if (!queue_.empty())
        queue_.pop_front();
    if (!queue_.empty())
        grantHead();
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

int Mutex::queueLength() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size());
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
