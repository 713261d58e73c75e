#pragma once

#include <QPointer>

#include <chrono>
#include <exception>
#include <functional>
#include <vector>
#include <optional>
#include <utility>

#include "keyboard/online/online_status.h"
#include "state/notifier.h"

namespace korvane {

class OnlinePollGenerator;
class ProviderContainer;

// The live picture of the keyboard: polls it at once and then every interval after the end
// of the previous poll, each poll one short session. `changed` follows every new status.
class OnlineStatusStream : public Notifier {
public:
    static constexpr const char* providerName = "onlineStatusStreamProvider";
    static constexpr std::chrono::milliseconds defaultInterval{10000};
    using OnlineInfo = std::pair<FirmwareInfo, KeyboardStatusInfo>;
    // Runs on a worker thread; a KeyboardError means the keyboard is offline.
    using ReadOnlineInfo = std::function<OnlineInfo()>;

    explicit OnlineStatusStream(ProviderContainer& container);
    OnlineStatusStream(ReadOnlineInfo read, std::chrono::milliseconds interval);
    ~OnlineStatusStream() override;

    // The last status, none before the first poll has ended.
    const std::optional<OnlineStatus>& latest() const { return latest_; }
    // A failure that is not a KeyboardError ends the stream; no poll runs after it.
    std::exception_ptr error() const { return error_; }

    // Drops the running poll loop (it ends at its next round) and starts one that polls at once.
    void refresh();

private:
    friend class OnlinePollGenerator;
    void start();
    void disposeGenerator();
    void deliver(const OnlineStatus& status);
    void fail(std::exception_ptr error);

    ReadOnlineInfo read_;
    std::chrono::milliseconds interval_;
    QPointer<OnlinePollGenerator> generator_;
    // Every loop started, for the wait at destruction; they delete themselves when they end, and
    // this stream, their parent, deletes those that never reached their end.
    std::vector<QPointer<OnlinePollGenerator>> started_;
    std::optional<OnlineStatus> latest_;
    std::exception_ptr error_;
};

} // namespace korvane
