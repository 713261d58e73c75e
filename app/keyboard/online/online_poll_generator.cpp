/*
 * Runs one poll loop on the stream's thread. round starts the read on a background worker. The
 * watcher's finished signal calls roundEnded on this object's thread, and finishRound delivers the
 * status and schedules the next round after the interval. dispose only sets a flag; the loop
 * deletes itself once a later round sees it.
 */
#include "keyboard/online/online_poll_generator.h"

#include <QTimer>

#include "keyboard/operations/background_work.h"
#include "log/app_logger.h"
#include "model/keyboard_error.h"

namespace korvane {

OnlinePollGenerator::OnlinePollGenerator(OnlineStatusStream::ReadOnlineInfo read, std::chrono::milliseconds interval,
    OnlineStatusStream* listener)
    : QObject(listener)
    , read_(std::move(read))
    , interval_(interval)
    , listener_(listener)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, &OnlinePollGenerator::roundEnded);
}

void OnlinePollGenerator::dispose()
{
    appLogger().trace("onlineStatusStream disposed");
    disposed_ = true;
}

void OnlinePollGenerator::waitForRound()
{
    try {
        if (running_.isValid())
            running_.waitForFinished();
    } catch (...) {
        // The round's own continuation reports failures; here only its end counts.
    }
}

void OnlinePollGenerator::round()
{
    if (disposed_) {
        appLogger().trace("already disposed");
        deleteLater();
        return;
    }
    // The future is kept so that waitForRound can block on it and roundEnded can take its result.
    running_ = runInBackground(read_);
    watcher_.setFuture(running_);
}

void OnlinePollGenerator::roundEnded()
{
    try {
        const auto [firmware, status] = running_.result();
        finishRound(OnlineStatus::online(firmware, status));
    } catch (const KeyboardError& error) {
        // A KeyboardError is the ordinary offline result, and the loop goes on polling.
        finishRound(OnlineStatus::offline(std::make_shared<const KeyboardError>(error)));
    } catch (...) {
        // Any other exception ends the loop; it reaches the stream only while the stream exists
        // and has not disposed this loop.
        if (listener_ && !disposed_)
            listener_->fail(std::current_exception());
        deleteLater();
    }
}

void OnlinePollGenerator::finishRound(const OnlineStatus& status)
{
    // A disposed loop has no listener any more; it ends at its next round.
    if (!disposed_) {
        if (!listener_) {
            deleteLater();
            return;
        }
        listener_->deliver(status);
    }
    // Scheduled even after disposal, so the next round is where a disposed loop sees the flag and
    // deletes itself.
    QTimer::singleShot(interval_, this, &OnlinePollGenerator::round);
}

} // namespace korvane
