#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <exception>
#include <functional>

namespace korvane {

// One HTTP GET of the latest-version document. The repository holds one for the process; tests
// hand in a fake that answers with a body, a failure or a time-out, and never reach the network.
class ReleaseFetcher {
public:
    struct Response {
        int status = 0;
        QByteArray body;
        QString contentType;
    };
    using Answered = std::function<void(const Response&)>;
    // An UpdateCheckError: kind timeout when `timeout` ran out, network otherwise.
    using Failed = std::function<void(std::exception_ptr)>;
    // Ends the request at once as a time-out if it still runs; does nothing once it has ended.
    using Cancel = std::function<void()>;

    // The document is a few KB; a body past this is refused while it arrives.
    static constexpr qsizetype maxBodyBytes = 256 * 1024;

    virtual ~ReleaseFetcher() = default;
    // Exactly one of the two callbacks runs, later, on the UI thread. `timeout` bounds the whole
    // request, redirects and a slowly dripping body included.
    virtual Cancel get(const QUrl& url, std::chrono::milliseconds timeout, Answered answered, Failed failed) = 0;
};

} // namespace korvane
