#pragma once

#include "shell/update/keyboard_status_source.h"
#include "shell/update/release_fetcher.h"
#include "shell/update/update_check_error.h"
#include "shell/update/url_launcher.h"
#include "state/provider_container.h"

#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace updatetest {

using namespace korvane;

// Answers the update check's requests when the test says so: with a body, a failure or a
// time-out. Nothing reaches the network.
class FakeReleaseFetcher final : public ReleaseFetcher {
public:
    struct Request {
        QUrl url;
        std::chrono::milliseconds timeout;
        Answered answered;
        Failed failed;
        int id = 0;
    };

    Cancel get(const QUrl& url, std::chrono::milliseconds timeout, Answered answered, Failed failed) override
    {
        const int id = ++requests;
        pending.push_back(Request{url, timeout, std::move(answered), std::move(failed), id});
        return [this, id] {
            for (auto it = pending.begin(); it != pending.end(); ++it) {
                if (it->id == id) {
                    Request request = std::move(*it);
                    pending.erase(it);
                    ++cancelled;
                    request.failed(std::make_exception_ptr(UpdateCheckError(UpdateCheckError::Kind::timeout, "ended")));
                    return;
                }
            }
        };
    }

    // The answer is read on the thread pool; this returns once its outcome has been delivered.
    void answer(int status, const std::string& body, const QString& contentType = "application/json")
    {
        Request request = take();
        request.answered(Response{status, QByteArray::fromStdString(body), contentType});
        settle();
    }
    void fail(UpdateCheckError::Kind kind, const std::string& message)
    {
        Request request = take();
        request.failed(std::make_exception_ptr(UpdateCheckError(kind, message)));
    }
    void timeOut() { fail(UpdateCheckError::Kind::timeout, "Operation canceled"); }

    std::deque<Request> pending;
    int requests = 0;
    int cancelled = 0;

private:
    // The outcome is posted to the UI thread once the pool has read the answer; the widgets it adds
    // to a shown dialog are shown in a call Qt posts then.
    static void settle()
    {
        static_cast<void>(QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; }, 20000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

    Request take()
    {
        Request request = std::move(pending.front());
        pending.pop_front();
        return request;
    }
};

// An online poll the test drives: each `deliver` is a new state of the stream.
class FakeStatusSource final : public KeyboardStatusSource {
public:
    std::optional<ConnectedKeyboard> current() const override { return current_; }
    void refresh() override
    {
        ++refreshes;
        if (refreshClears)
            current_.reset();
    }
    void deliver(std::optional<ConnectedKeyboard> next)
    {
        current_ = std::move(next);
        emit changed();
    }

    int refreshes = 0;
    bool refreshClears = false;

private:
    std::optional<ConnectedKeyboard> current_;
};

inline ConnectedKeyboard onlineKeyboard(std::int64_t productCode, std::int64_t appVersionLeft,
    std::string modelName = "KORVANE_US")
{
    return ConnectedKeyboard{true, productCode, appVersionLeft, std::move(modelName)};
}

// No network and no poll: the update check stays without data.
inline ProviderOverrides withoutUpdateData(ProviderOverrides overrides)
{
    overrides.value<ReleaseFetcher>(std::make_shared<FakeReleaseFetcher>());
    overrides.value<KeyboardStatusSource>(std::make_shared<FakeStatusSource>());
    return overrides;
}

// The update check's error that a failure holds; one of another type goes on up.
inline UpdateCheckError updateCheckError(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const UpdateCheckError& error) {
        return error;
    }
}

// Remembers every address it was asked to open.
class RecordingUrlLauncher final : public UrlLauncher {
public:
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<QUrl> opened;
};

// Runs the event loop until the condition holds; false when it did not within the time-out.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// A document that passes every check; tests replace or drop one field of it.
std::string validDocument();

} // namespace updatetest
