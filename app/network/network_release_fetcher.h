#pragma once

#include "shell/update/release_fetcher.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>

namespace korvane {

// The HTTP client: no extra headers, a deadline on the whole request, a bounded body, and at most
// a few redirects, each followed only to an https address. It lives in the network module, which
// the application loads when the first update check starts (see NetworkModuleFetcher).
class NetworkReleaseFetcher final : public ReleaseFetcher {
public:
    static constexpr int maxRedirects = 3;

    // `extraCaCertificates` are trusted besides the system's (a test server's own certificate).
    explicit NetworkReleaseFetcher(QList<QSslCertificate> extraCaCertificates = {});

    Cancel get(const QUrl& url, std::chrono::milliseconds timeout, Answered answered, Failed failed) override;

    // A redirect is followed only to an https address with a host.
    static bool mayFollow(const QUrl& target);

private:
    QNetworkAccessManager manager_;
    QList<QSslCertificate> extraCaCertificates_;
};

} // namespace korvane
