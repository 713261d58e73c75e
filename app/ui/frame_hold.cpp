#include "frame_hold.h"

#include "ui_slices.h"
#include "window_frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <deque>

namespace korvane {

namespace {

// A hold of the window's frames over the steps given to it; the window's frame owner keeps the
// update requests back meanwhile and one request at the end paints what gathered.
class FrameHold : public QObject {
public:
    explicit FrameHold(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        setObjectName(name);
        // A step that asks a question (a nested loop) shows it: frames pass inside such a loop.
        WindowFrames::of(window).hold(this, WindowFrames::NestedLoops::letThrough);
        next();
    }

    static FrameHold* of(QWidget* window)
    {
        return static_cast<FrameHold*>(window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    }

    void add(std::function<void()> step) { steps_.push_back(std::move(step)); }

private:
    static constexpr const char* name = "frameHold";

    // Posted now, this runs in the turn of what is posted so far. A timer fires only after that
    // turn: posted events run before the loop's timers, so a posted step or release would run in
    // the same turn. Both are dropped with the hold when the window goes.
    void next()
    {
        QMetaObject::invokeMethod(
            this, [this] {
                QTimer::singleShot(std::chrono::milliseconds(1), Qt::PreciseTimer, this, [this] { runStep(); });
            },
            Qt::QueuedConnection);
    }

    void runStep()
    {
        if (steps_.empty()) {
            release();
            return;
        }
        std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        QPointer<FrameHold> self(this);
        step();
        if (self)
            next();
    }

    void release()
    {
        // No longer the window's hold: a new one may begin before this one is deleted.
        setParent(nullptr);
        // The frame comes in a slice turn of its own: a slice due with a posted frame ran just before
        // it, one turn of both, and the runner keeps other slices out of the frame's turn. Sent to
        // the window, it waits again for a hold begun meanwhile.
        QWidget* window = window_;
        WindowFrames::of(window).release(this, [window](bool requested) {
            if (!requested)
                return;
            runAloneInSlices(window, [window] {
                QEvent request(QEvent::UpdateRequest);
                QCoreApplication::sendEvent(window, &request);
            });
        });
        deleteLater();
    }

    QWidget* window_;
    std::deque<std::function<void()>> steps_;
};

} // namespace

void holdFramesOverPostedWork(QWidget* window)
{
    if (!FrameHold::of(window))
        new FrameHold(window);
}

bool holdsFrames(QWidget* window)
{
    return FrameHold::of(window) != nullptr;
}

void runWhileFramesHeld(QWidget* window, std::function<void()> step)
{
    if (FrameHold* hold = FrameHold::of(window))
        hold->add(std::move(step));
    else
        step();
}

} // namespace korvane
