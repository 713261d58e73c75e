#pragma once

#include <QSemaphore>

#include <chrono>
#include <memory>

class QThread;

namespace testsupport {

// Holds every thread of the global thread pool while it lives: a paint that hands work to the pool
// then waits until `bound` has passed and a watchdog lets the threads go, so that the test ends
// and can tell.
class HeldThreadPool {
public:
    explicit HeldThreadPool(std::chrono::milliseconds bound = std::chrono::seconds(20));
    ~HeldThreadPool();
    HeldThreadPool(const HeldThreadPool&) = delete;
    HeldThreadPool& operator=(const HeldThreadPool&) = delete;

    // Whether the watchdog had to let the threads go: something waited for the pool.
    bool waitedFor() const { return let_go_.available() > 0; }

private:
    int threads_;
    QSemaphore held_;
    QSemaphore release_;
    QSemaphore done_;
    QSemaphore let_go_;
    std::unique_ptr<QThread> watchdog_;
};

} // namespace testsupport
