/*
 * Base window manager that only records what it was asked. It keeps a list of raw, unowned
 * listener pointers with no duplicates, and a close request goes out to a copy of that list. The
 * ready callback is deferred by one event-loop turn, and the exit hook is a function-local static
 * that can be replaced.
 */
#include "window_manager.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace korvane {

void WindowManager::waitUntilReadyToShow(const WindowOptions&, std::function<void()> ready)
{
    if (ready)
        QTimer::singleShot(0, this, std::move(ready));
}

void WindowManager::destroy(std::function<void()> done)
{
    visible_ = false;
    if (done)
        done();
}

void WindowManager::addListener(WindowListener* listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void WindowManager::removeListener(WindowListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void WindowManager::reportCloseRequest()
{
    // A listener may remove itself (or end the process) while being told.
    auto current = listeners_;
    for (auto* listener : current) {
        // Skips any listener that an earlier listener removed during this same round.
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->onWindowClose();
    }
}

ProcessExit& processExit()
{
    // Returned by reference so tests can assign their own function to it.
    static ProcessExit exitProcess = [](int code) { QCoreApplication::exit(code); };
    return exitProcess;
}

} // namespace korvane
