#include "frame_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace korvane {

namespace {

// A window paints on the update request posted to it; held, the requests wait here, the dirty
// regions gather, and one request at the end paints them.
class FrameHold : public QObject {
public:
    explicit FrameHold(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        setObjectName(name);
        window->installEventFilter(this);
    }

    static bool holds(QWidget* window) { return window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly); }

    void release()
    {
        window_->removeEventFilter(this);
        // No longer the window's hold: a new one may begin before this one is deleted.
        setParent(nullptr);
        if (requested_)
            QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::UpdateRequest) {
            requested_ = true;
            return true;
        }
        return false;
    }

private:
    static constexpr const char* name = "frameHold";

    QWidget* window_;
    bool requested_ = false;
};

} // namespace

bool holdsFrames(QWidget* window)
{
    return FrameHold::holds(window);
}

void holdFramesOverPostedWork(QWidget* window)
{
    if (FrameHold::holds(window))
        return;
    auto* hold = new FrameHold(window);
    // Posted now, this runs in the turn of what is posted so far. A timer fires only after that
    // turn: posted events run before the loop's timers, so a posted release would paint in the
    // same turn. Both are dropped with the hold when the window goes.
    QMetaObject::invokeMethod(hold, [hold] {
        QTimer::singleShot(std::chrono::milliseconds(1), Qt::PreciseTimer, hold, [hold] { hold->release(); });
    }, Qt::QueuedConnection);
}

} // namespace korvane
