#pragma once

#include "shell/update/release_fetcher.h"

#include <QNetworkAccessManager>

namespace korvane {

// The HTTP client: no extra headers, the time-out on the whole transfer, and redirects followed
// only to https addresses.
class NetworkReleaseFetcher final : public ReleaseFetcher {
public:
    NetworkReleaseFetcher();

    void get(const QUrl& url, std::chrono::milliseconds timeout, Answered answered, Failed failed) override;

    // A redirect is followed only to an https address with a host.
    static bool mayFollow(const QUrl& target);

private:
    void start(const QUrl& url, std::chrono::milliseconds timeout, Answered answered, Failed failed);

    QNetworkAccessManager manager_;
};

} // namespace korvane
