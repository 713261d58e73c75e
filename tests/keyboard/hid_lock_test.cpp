/*
 * Tests the in-process keyboard lock: Mutex hands out permits from acquire, takes them back
 * through release, and reports through queueLength how many holders and waiters it has. Each test
 * builds its own Mutex with a short time-out, except the first, which reads the shared process
 * lock. Threads started with std::async stand in for competing users, and the tests spin on
 * queueLength until every waiter is queued, so the order of arrival is fixed before the holder
 * lets go.
 */
#include "keyboard/hid/hid_exception.h"
#include "keyboard/hid/mutex.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

using korvane::HidLockPermit;
using korvane::Mutex;
using korvane::StateError;
using namespace std::chrono_literals;

TEST(HidLock, theProcessLockWaitsThreeSeconds)
{
    EXPECT_EQ(Mutex::process().timeout(), 3000ms);
    EXPECT_EQ(Mutex::defaultTimeout, 3000ms);
}

TEST(HidLock, aWaiterGetsTheLockAsSoonAsTheHolderReleases)
{
    // A waiter that only woke at its time-out would wait a minute; one woken by the release does
    // not, however busy the machine.
    Mutex lock(std::chrono::minutes(1));
    auto holder = lock.acquire();
    ASSERT_NE(holder, nullptr);
    auto second = std::async(std::launch::async, [&] { return lock.acquire(); });
    // queueLength counts the holder as well as the waiters, so 2 means the async waiter has queued
    // behind it; releasing before that would let it take a free lock without waiting at all.
    while (lock.queueLength() < 2)
        std::this_thread::yield();
    const auto released = std::chrono::steady_clock::now();
    lock.release(holder);
    auto permit = second.get();
    ASSERT_NE(permit, nullptr);
    // 20 s is far below the one-minute time-out, so passing shows that the release woke the waiter
    // rather than its time-out running out.
    EXPECT_LT(std::chrono::steady_clock::now() - released, 20s);
    lock.release(permit);
    EXPECT_EQ(lock.queueLength(), 0);
}

TEST(HidLock, waitersAreServedInArrivalOrder)
{
    Mutex lock(2000ms);
    auto holder = lock.acquire();
    std::vector<int> order;
    std::mutex orderMutex;
    std::vector<std::future<void>> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.push_back(std::async(std::launch::async, [&, i] {
            auto permit = lock.acquire();
            {
                std::lock_guard guard(orderMutex);
                order.push_back(i);
            }
            lock.release(permit);
        }));
        // Each waiter must be queued before the next one starts: after waiter i the length is i +
        // 2 (the holder plus i + 1 waiters), e.g. 3 once waiters 0 and 1 wait, which fixes the
        // arrival order 0, 1, 2.
        while (lock.queueLength() < i + 2)
            std::this_thread::yield();
    }
    lock.release(holder);
    for (auto& w : waiters)
        w.get();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(HidLock, aWaiterThatTimedOutGetsNothingLater)
{
    Mutex lock(30ms);
    auto holder = lock.acquire();
    const auto started = std::chrono::steady_clock::now();
    // The failed acquire returns nullptr only after its 30 ms and leaves no entry behind: the
    // length stays 1, the holder alone.
    EXPECT_EQ(lock.acquire(), nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 30ms);
    EXPECT_EQ(lock.queueLength(), 1);
    lock.release(holder);
    EXPECT_EQ(lock.queueLength(), 0);
    // The lock stays usable.
    auto next = lock.acquire();
    ASSERT_NE(next, nullptr);
    lock.release(next);
}

TEST(HidLock, releasingTwiceFailsAndReleasesOnce)
{
    Mutex lock(30ms);
    auto first = lock.acquire();
    auto second = std::async(std::launch::async, [&] { return lock.acquire(); });
    while (lock.queueLength() < 2)
        std::this_thread::yield();
    lock.release(first);
    auto held = second.get();
    ASSERT_NE(held, nullptr);
    try {
        // first was already handed back once, so this release throws StateError, and the failed
        // acquire below shows it did not free the lock that second now holds.
        lock.release(first);
        FAIL() << "second release accepted";
    } catch (const StateError& e) {
        EXPECT_STREQ(e.what(), "Already released");
    }
    // The second holder still holds: a third waiter times out.
    EXPECT_EQ(lock.acquire(), nullptr);
    lock.release(held);
}

TEST(HidLock, theSlotIsEmptiedInTheSameStepThatHandsItsPermitBack)
{
    Mutex lock(30ms);
    auto permit = lock.acquire();
    // The slot keeps one permit; taking it empties the slot in the same call, so a second take
    // yields nullptr rather than the same permit twice.
    lock.putInSlot(permit);
    EXPECT_EQ(lock.takeFromSlot(), permit);
    EXPECT_EQ(lock.takeFromSlot(), nullptr);
    lock.release(permit);
    EXPECT_NE(permit->identityHash(), 0u);
}

} // namespace
