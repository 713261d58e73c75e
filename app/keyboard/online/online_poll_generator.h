#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

#include "keyboard/online/online_status_stream.h"

namespace korvane {

// One run of the poll loop. It outlives a refresh of its stream so that it can notice the
// disposal at its next round, and deletes itself when it ends; its stream owns it, so a loop
// that never reaches that round goes with the stream.
class OnlinePollGenerator : public QObject {
    Q_OBJECT

public:
    OnlinePollGenerator(OnlineStatusStream::ReadOnlineInfo read, std::chrono::milliseconds interval,
        OnlineStatusStream* listener);

    void round();
    void dispose();
    // Blocks until the read in flight (if any) ended: what it reads may die with its owner.
    void waitForRound();

private:
    void roundEnded();
    void finishRound(const OnlineStatus& status);

    OnlineStatusStream::ReadOnlineInfo read_;
    std::chrono::milliseconds interval_;
    QPointer<OnlineStatusStream> listener_;
    bool disposed_ = false;
    QFuture<OnlineStatusStream::OnlineInfo> running_;
    // Unlike a continuation bound to this object, a watcher lets go of the future safely when the
    // loop is deleted on the stream's thread while the read's worker is still finishing.
    QFutureWatcher<OnlineStatusStream::OnlineInfo> watcher_;
};

} // namespace korvane
