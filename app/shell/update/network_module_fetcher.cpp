#include "shell/update/network_module_fetcher.h"

#include "loader/library_file_problem.h"
#include "shell/update/update_check_error.h"
#include "ui/first_frame.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

#include <dlfcn.h>

namespace korvane {

QString NetworkModuleFetcher::defaultModulePath()
{
    // Next to the code that loads it (App, or a test program linking the shell): beside the
    // executable in a build, in the program's library folder once installed.
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&NetworkModuleFetcher::defaultModulePath), &self) && self.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath() + "/" + KORVANE_NETWORK_MODULE;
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
    constexpr const char* entry = "korvaneCreateReleaseFetcher";
    const std::string cannot = "The network module could not be loaded: ";
    if (modulePath_.isEmpty())
        modulePath_ = defaultModulePath();
    // The loader would try variants of a missing name and report the last of them.
    if (!QFileInfo::exists(modulePath_)) {
        loadError_ = cannot + modulePath_.toStdString() + " does not exist";
        return nullptr;
    }
    // A damaged copy would end the whole program inside the loader.
    if (std::string problem = libraryFileProblem(QFile::encodeName(modulePath_).toStdString()); !problem.empty()) {
        loadError_ = cannot + problem;
        return nullptr;
    }
    // Never unloaded: the client and the replies it made use the module's code until the end.
    QLibrary module(modulePath_);
    if (!module.load()) {
        loadError_ = cannot + module.errorString().toStdString();
        return nullptr;
    }
    auto create = reinterpret_cast<ReleaseFetcher* (*)()>(module.resolve(entry));
    if (create)
        client_.reset(create());
    else
        loadError_ = cannot + modulePath_.toStdString() + " has no entry function " + entry;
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
