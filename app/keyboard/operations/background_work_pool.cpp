#include "keyboard/operations/background_work_pool.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>

namespace korvane {

namespace {

// The online poll, a user operation and poll loops still ending after a refresh each hold a
// thread while they wait for the keyboard, whatever the number of cores.
constexpr int leastThreads = 4;

} // namespace

QThreadPool& backgroundWorkPool()
{
    static std::mutex guard;
    static QPointer<QThreadPool> pool;
    std::lock_guard lock(guard);
    if (!pool) {
        // Owned by the application, so that its end waits for the work still running, as it does for
        // the global pool.
        QCoreApplication* app = QCoreApplication::instance();
        pool = new QThreadPool(app && app->thread() == QThread::currentThread() ? app : nullptr);
        pool->setObjectName(QStringLiteral("backgroundWorkPool"));
        pool->setMaxThreadCount(std::max(leastThreads, QThread::idealThreadCount()));
    }
    return *pool;
}

} // namespace korvane
