/*
 * Fetches the latest-release document over https and turns the answer into a LatestReleaseInfo or
 * an exception. fetchLatestRelease checks the address, asks the fetcher for the body, decodes and
 * parses it on the thread pool in readAnswer, and brings the Outcome back to context_'s thread for
 * the callbacks. Every failure after the address check passes through one logging lambda.
 */
#include "shell/update/update_check_repository.h"

#include "log/app_logger.h"
#include "shell/update/documentation_site.h"
#include "shell/update/latest_release_parser.h"
#include "shell/update/network_module_fetcher.h"
#include "shell/update/response_body_text.h"
#include "shell/update/update_check_error.h"

#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrent>

#include <optional>

namespace korvane {

namespace {

// Gives the exception's what() text for the log, or "unknown error" when the thrown value is not a
// std::exception.
std::string describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Holds either the parsed document or the exception, never both, so the result can cross back from
// the pool thread.
struct Outcome {
    std::optional<LatestReleaseInfo> info;
    std::exception_ptr error;
};

// Runs on the thread pool: the body may be as large as the fetcher lets it be.
Outcome readAnswer(const ReleaseFetcher::Response& response)
{
    try {
        const QString text = responseBodyText(response.body, response.contentType);
        // The check keeps the body string from being built when debug logging is off; the body is
        // logged before the status check, so a failing answer's body is logged too.
        if (appLogger().enabled(AppLogger::Level::debug))
            appLogger().debug("latest.json response body: " + text.toStdString());
        if (response.status < 200 || response.status > 299)
            throw UpdateCheckError(UpdateCheckError::Kind::status,
                "Failed to fetch latest release info: " + std::to_string(response.status));
        return Outcome{parseLatestRelease(text.toStdString()), nullptr};
    } catch (...) {
        // Any exception, including one thrown by parseLatestRelease, is captured here instead of
        // leaving the pool thread.
        return Outcome{std::nullopt, std::current_exception()};
    }
}

} // namespace

UpdateCheckRepository::UpdateCheckRepository(ProviderContainer&)
    : UpdateCheckRepository(buildAddress(), std::make_shared<NetworkModuleFetcher>())
{
}

UpdateCheckRepository::UpdateCheckRepository(QString address, std::shared_ptr<ReleaseFetcher> fetcher,
    std::chrono::milliseconds timeout)
    : address_(std::move(address))
    , fetcher_(std::move(fetcher))
    , timeout_(timeout)
{
}

QString UpdateCheckRepository::buildAddress()
{
    return documentationSiteUrl(documentPath);
}

ReleaseFetcher::Cancel UpdateCheckRepository::fetchLatestRelease(Fetched fetched, Failed failed)
{
    const QUrl url(address_, QUrl::StrictMode);
    // Only https: the answer decides what the user is told to download.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        // This failure calls `failed` synchronously, before returning, and is not logged; the
        // returned cancel does nothing.
        failed(std::make_exception_ptr(UpdateCheckError(UpdateCheckError::Kind::format, "UPDATE_CHECK_URL is invalid.")));
        return [] {};
    }
    auto fail = [address = address_.toStdString(), failed](std::exception_ptr error) {
        appLogger().error("Failed to fetch latest.json from: " + address, describe(error));
        failed(error);
    };
    return fetcher_->get(
        url, timeout_, [fetched, fail, context = QPointer<QObject>(context_.get())](const ReleaseFetcher::Response& response) {
            // An answer after the repository is gone reaches no one.
            if (!context)
                return;
            // The response is copied into the task; the continuation runs on context's thread, and
            // fetched receives the info only when no error was captured.
            QtConcurrent::run([response] { return readAnswer(response); })
                .then(context, [fetched, fail](const Outcome& outcome) {
                    if (outcome.error)
                        fail(outcome.error);
                    else
                        fetched(*outcome.info);
                });
        },
        fail);
}

} // namespace korvane
