/*
 * Defers work until the first paint. afterFirstFrame queues work in one process-wide watcher that
 * filters every application event until a widget in a visible window paints, then runs the queue
 * from a zero timer. afterFirstPaintOf instead hangs a one-shot filter on a single widget. Queued
 * work whose context object was destroyed meanwhile is skipped.
 */
#include "first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

namespace korvane {

namespace {

struct Pending {
    QPointer<QObject> context;
    std::function<void()> work;
};

class FirstFrameWatch : public QObject {
public:
    static QPointer<FirstFrameWatch>& slot()
    {
        // A QPointer, so deleting the watcher in resetFirstFrameForTests clears the slot and the
        // next instance() makes a fresh one.
        static QPointer<FirstFrameWatch> watch;
        return watch;
    }

    static FirstFrameWatch& instance()
    {
        if (!slot())
            slot() = new FirstFrameWatch;
        return *slot();
    }

    bool painted = false;
    bool watching = false;
    std::vector<Pending> pending;

    void watch()
    {
        if (watching)
            return;
        watching = true;
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->isVisible()) {
                painted = true;
                qApp->removeEventFilter(this);
                // After this paint and the rest of its frame.
                QTimer::singleShot(0, this, [this] { runPending(); });
            }
        }
        return false;
    }

    void runPending()
    {
        // Moves the queue out and leaves it empty; each entry whose context was destroyed while
        // waiting is dropped.
        auto work = std::exchange(pending, {});
        for (auto& item : work) {
            if (item.context)
                item.work();
        }
    }
};

bool aWindowIsShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return true;
    }
    return false;
}

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> work)
        : QObject(widget)
        , work_(std::move(work))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After this paint and the rest of its frame; gone with the widget.
            QTimer::singleShot(0, watched, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void afterFirstPaintOf(QWidget* widget, std::function<void()> work)
{
    // The watcher is a child of the widget, so it is deleted with the widget if no paint ever
    // comes.
    new FirstPaintWatch(widget, std::move(work));
}

void afterFirstFrame(QObject* context, std::function<void()> work)
{
    auto& watch = FirstFrameWatch::instance();
    // Runs at once when the frame has already been painted, when the application is a plain
    // QCoreApplication with no widgets, or when no top-level widget is visible, since then no
    // paint would come.
    if (watch.painted || !qobject_cast<QApplication*>(QCoreApplication::instance()) || !aWindowIsShown()) {
        work();
        return;
    }
    watch.pending.push_back({context, std::move(work)});
    watch.watch();
}

void resetFirstFrameForTests()
{
    // Its filter and its timer go with it.
    delete FirstFrameWatch::slot();
}

} // namespace korvane
