#pragma once

#include "shell/update/latest_release_info.h"
#include "shell/update/release_fetcher.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace korvane {

class ProviderContainer;

// updateCheckRepositoryProvider: fetches the latest-version document from the documentation site.
class UpdateCheckRepository {
public:
    static constexpr const char* providerName = "updateCheckRepositoryProvider";
    static constexpr const char* documentPath = "/docs/download/latest.json";
    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    using Fetched = std::function<void(const LatestReleaseInfo&)>;
    using Failed = std::function<void(std::exception_ptr)>;

    // The build's documentation site and the network client.
    explicit UpdateCheckRepository(ProviderContainer& container);
    UpdateCheckRepository(QString address, std::shared_ptr<ReleaseFetcher> fetcher,
        std::chrono::milliseconds timeout = defaultTimeout);

    // The build-time address of the document: the site's base address and documentPath.
    static QString buildAddress();

    const QString& address() const { return address_; }
    std::chrono::milliseconds timeout() const { return timeout_; }

    // Exactly one callback runs, on the UI thread; the answer is decoded and read on the thread
    // pool. An address that is not an https URL fails at once, before any request, with
    // "UPDATE_CHECK_URL is invalid."; every other failure is logged. The returned call ends the
    // request as a time-out.
    ReleaseFetcher::Cancel fetchLatestRelease(Fetched fetched, Failed failed);

private:
    // Receives the read documents on the UI thread; none arrive once the repository is gone.
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
    QString address_;
    std::shared_ptr<ReleaseFetcher> fetcher_;
    std::chrono::milliseconds timeout_;
};

} // namespace korvane
