#include "app_startup.h"

#include "log/app_log_hooks.h"
#include "log/app_logger.h"
#include "state/provider_container.h"

#include "keyboard/hid/hid_device_manager.h"
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/operations/background_work_pool.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <mutex>
#include <utility>

namespace korvane {

struct AppStartup::Outcome {
    std::mutex lock;
    std::optional<std::optional<std::string>> result;

    std::optional<std::optional<std::string>> take()
    {
        std::lock_guard guard(lock);
        return std::exchange(result, std::nullopt);
    }
};

AppStartup::AppStartup(ProviderContainer& container)
    : AppStartup(container, defaultWork())
{
}

AppStartup::AppStartup(ProviderContainer& container, Work work)
    : container_(container)
    , work_(std::move(work))
{
    run();
}

AppStartup::Work AppStartup::defaultWork()
{
    return {
        // hid_init may take a while on some systems; the UI thread does not wait for it.
        [] { HidDeviceManager::instance(); },
        // Created before any page, so that every page finds the service ready.
        [](ProviderContainer& container) { container.read<HidKeyboardService>(); },
    };
}

namespace {
std::string errorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        // Our exceptions' string form is their what().
        return exception.what();
    } catch (...) {
        return describeException(error);
    }
}
} // namespace

void AppStartup::run()
{
    int generation = ++generation_;
    if (!work_.background && !work_.finish)
        return;
    if (!work_.background) {
        QTimer::singleShot(0, this, [this, generation] { finish(generation, std::nullopt); });
        return;
    }
    // Started at once, so the HID library starts while the window is made and shown, not a turn
    // after it (the root application then often makes the window's first frame). The result is
    // queued to the UI thread: it never arrives inside the caller of run().
    // Not on Qt's global pool: it runs while the first frames are painted, which wait for that pool.
    // A frame due before that turn may take the result first (takeReadyResult).
    QPointer<AppStartup> self(this);
    auto outcome = std::make_shared<Outcome>();
    outcome_ = outcome;
    backgroundWorkPool().start([self, generation, outcome, background = work_.background] {
        std::optional<std::string> error;
        try {
            background();
        } catch (...) {
            error = errorText(std::current_exception());
        }
        {
            std::lock_guard guard(outcome->lock);
            outcome->result = error;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, generation, outcome] {
                if (self)
                    self->deliver(generation, outcome);
            },
            Qt::QueuedConnection);
    });
}

void AppStartup::deliver(int generation, const std::shared_ptr<Outcome>& outcome)
{
    // Taken once, by whichever comes first: this turn or a frame that asked for it.
    if (auto result = outcome->take())
        finish(generation, *result);
}

bool AppStartup::hasReadyResult() const
{
    if (!outcome_)
        return false;
    std::lock_guard guard(outcome_->lock);
    return outcome_->result.has_value();
}

bool AppStartup::takeReadyResult()
{
    if (!outcome_)
        return false;
    auto result = outcome_->take();
    if (!result)
        return false;
    finish(generation_, *result);
    return true;
}

void AppStartup::finish(int generation, const std::optional<std::string>& backgroundError)
{
    // A result of a run that a retry has replaced is dropped.
    if (generation != generation_)
        return;
    if (backgroundError) {
        fail(*backgroundError);
        return;
    }
    try {
        if (work_.finish)
            work_.finish(container_);
    } catch (...) {
        fail(errorText(std::current_exception()));
        return;
    }
    complete();
}

void AppStartup::invalidate()
{
    status_ = Status::loading;
    error_.clear();
    emit changed();
    run();
}

void AppStartup::complete()
{
    status_ = Status::done;
    appLogger().debug("appStartup done.");
    emit changed();
}

void AppStartup::fail(const std::string& error)
{
    status_ = Status::failed;
    error_ = error;
    emit changed();
}

} // namespace korvane
