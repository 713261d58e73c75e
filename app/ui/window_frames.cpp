#include "window_frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace korvane {

namespace {

constexpr const char* ownerName = "windowFrames";

} // namespace

WindowFrames::WindowFrames(QWidget* window)
    : QObject(window)
    , window_(window)
{
    setObjectName(ownerName);
    window->installEventFilter(this);
}

WindowFrames* WindowFrames::find(QWidget* window)
{
    return window->findChild<WindowFrames*>(ownerName, Qt::FindDirectChildrenOnly);
}

WindowFrames& WindowFrames::of(QWidget* window)
{
    if (WindowFrames* found = find(window))
        return *found;
    return *new WindowFrames(window);
}

void WindowFrames::hold(const QObject* holder, NestedLoops nested)
{
    if (heldBy(holder))
        return;
    holds_.push_back({holder, QThread::currentThread()->loopLevel(), nested});
}

bool WindowFrames::heldBy(const QObject* holder) const
{
    return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& hold) { return hold.holder == holder; });
}

void WindowFrames::release(const QObject* holder, Painter paint)
{
    const auto found = std::find_if(holds_.begin(), holds_.end(), [&](const Hold& hold) { return hold.holder == holder; });
    if (found == holds_.end())
        return;
    holds_.erase(found);
    if (paint)
        waiting_.push_back(std::move(paint));
    // Holds left that let frames through in the loop running now (a question asked inside a held
    // step) do not keep the frame back either.
    if (keepsBack())
        return;
    const bool requested = std::exchange(requested_, false);
    // A painter may take a new hold; the painters after it still run: their holds have ended.
    for (Painter& painter : std::exchange(waiting_, {}))
        painter(requested);
}

void WindowFrames::paintNow()
{
    painting_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    painting_ = false;
}

// Whether an update request now waits: a hold keeps it back unless an event loop runs inside the
// code that took a hold that lets such frames through.
bool WindowFrames::keepsBack() const
{
    const int level = QThread::currentThread()->loopLevel();
    return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& hold) {
        return hold.nested == NestedLoops::keepHeld || level <= hold.loopLevel;
    });
}

bool WindowFrames::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::UpdateRequest && !painting_ && keepsBack()) {
        requested_ = true;
        return true;
    }
    return false;
}

} // namespace korvane
