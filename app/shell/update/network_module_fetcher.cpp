#include "shell/update/network_module_fetcher.h"

#include "shell/update/update_check_error.h"
#include "ui/first_frame.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>

namespace korvane {

QString NetworkModuleFetcher::defaultModulePath()
{
    return QCoreApplication::applicationDirPath() + "/" + KORVANE_NETWORK_MODULE;
}

NetworkModuleFetcher::NetworkModuleFetcher(QString modulePath)
    : modulePath_(std::move(modulePath))
{
}

NetworkModuleFetcher::~NetworkModuleFetcher() = default;

ReleaseFetcher* NetworkModuleFetcher::client()
{
    if (client_ || !loadError_.empty())
        return client_.get();
    // Never unloaded: the client and the replies it made use the module's code until the end.
    QLibrary module(modulePath_);
    using Create = ReleaseFetcher* (*)();
    auto create = reinterpret_cast<Create>(module.resolve("korvaneCreateReleaseFetcher"));
    if (create)
        client_.reset(create());
    else
        loadError_ = "The network module could not be loaded: " + module.errorString().toStdString();
    return client_.get();
}

ReleaseFetcher::Cancel NetworkModuleFetcher::get(const QUrl& url, std::chrono::milliseconds timeout, Answered answered,
                                                 Failed failed)
{
    // The first request loads the module, the TLS library and the certificates on the UI thread;
    // at start-up that waits until the window has its first frame. A cancel may come before it starts.
    struct Pending {
        Cancel cancel;
        Failed failed;
        bool cancelled = false;
    };
    auto pending = std::make_shared<Pending>();
    pending->failed = std::move(failed);
    afterFirstFrame(&context_, [this, url, timeout, answered = std::move(answered), pending]() mutable {
        if (pending->cancelled)
            return;
        if (ReleaseFetcher* fetcher = client()) {
            pending->cancel = fetcher->get(url, timeout, std::move(answered), std::move(pending->failed));
            return;
        }
        // Later, as every answer of a fetcher comes; a cancel from now on has nothing to end.
        pending->cancelled = true;
        QTimer::singleShot(0, &context_, [failed = std::move(pending->failed), error = loadError_] {
            failed(std::make_exception_ptr(UpdateCheckError(UpdateCheckError::Kind::network, error)));
        });
    });
    return [pending] {
        if (pending->cancelled)
            return;
        pending->cancelled = true;
        if (pending->cancel) {
            pending->cancel();
        } else if (pending->failed) {
            pending->failed(std::make_exception_ptr(
                UpdateCheckError(UpdateCheckError::Kind::timeout, "The check took too long.")));
        }
    };
}

} // namespace korvane
