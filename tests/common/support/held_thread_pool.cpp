/*
 * Fills every thread of the global pool with a task that blocks until released, and runs a
 * watchdog that releases them if the destructor has not signalled done within the bound.
 */
#include "support/held_thread_pool.h"

#include <QThread>
#include <QThreadPool>

namespace testsupport {

HeldThreadPool::HeldThreadPool(std::chrono::milliseconds bound)
    : threads_(QThreadPool::globalInstance()->maxThreadCount())
{
    for (int i = 0; i < threads_; ++i)
        QThreadPool::globalInstance()->start([this] {
            held_.release();
            release_.acquire();
        });
    // Blocks until every task runs, so no pool thread is idle on return.
    held_.acquire(threads_);
    watchdog_.reset(QThread::create([this, bound] {
        if (!done_.tryAcquire(1, static_cast<int>(bound.count()))) {
            let_go_.release();
            release_.release(threads_);
        }
    }));
    watchdog_->start();
}

HeldThreadPool::~HeldThreadPool()
{
    done_.release();
    watchdog_->wait();
    // Only when the watchdog has not already freed them.
    if (!waitedFor())
        release_.release(threads_);
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace testsupport
