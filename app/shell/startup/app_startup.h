#pragma once

#include "state/notifier.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace korvane {

class ProviderContainer;

// appStartupProvider: the start-up work every page waits for. Its only work in this build is to
// create the HID keyboard service; the HID library starts on a worker thread, so the loading view
// keeps drawing however long that takes.
class AppStartup : public Notifier {
    Q_OBJECT

public:
    static constexpr const char* providerName = "appStartupProvider";
    enum class Status { loading,
        failed,
        done };
    // `background` runs on a worker thread, then `finish` on the UI thread; either may throw.
    struct Work {
        std::function<void()> background;
        std::function<void(ProviderContainer&)> finish;
    };

    explicit AppStartup(ProviderContainer& container);
    // Tests pass their own work (one that fails, or one that never ends).
    AppStartup(ProviderContainer& container, Work work);

    Status status() const { return status_; }
    // The failure's string form while failed.
    const std::string& error() const { return error_; }

    // Runs the work again, showing the loading state meanwhile (the error view's "Retry").
    void invalidate();
    // Work with neither part stays loading until one of these is called.
    void complete();
    void fail(const std::string& error);

    static Work defaultWork();

    // Takes the background work's result now if it has come but its turn has not yet: a frame
    // about to be painted then shows what start-up ends in rather than the loading view. False when
    // there was none to take.
    bool takeReadyResult();
    // Whether there is such a result to take.
    bool hasReadyResult() const;

private:
    // What the worker hands over: the background work's error, if any, once it has ended.
    struct Outcome;

    void run();
    void deliver(int generation, const std::shared_ptr<Outcome>& outcome);
    void finish(int generation, const std::optional<std::string>& backgroundError);

    ProviderContainer& container_;
    Work work_;
    Status status_ = Status::loading;
    std::string error_;
    int generation_ = 0;
    std::shared_ptr<Outcome> outcome_;
};

} // namespace korvane
