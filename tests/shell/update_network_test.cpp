/*
 * Runs update checks through NetworkReleaseFetcher, the real HTTP client, against a
 * LoopbackHttpsServer that misbehaves in a chosen way. The four cases are an oversized body, a
 * body dripped slowly, endless redirects, and a check cancelled midway. The fetcher is handed the
 * server's certificate so the loopback TLS handshake can complete. runCheck measures the total
 * elapsed time and, through a 10 ms timer, the longest gap in UI event processing. With these,
 * each test can require that the client ends the transfer in time, that the server sees its
 * connection closed, and that the UI thread never stalls for a second.
 */
#include "loopback_https_server.h"
#include "network/network_release_fetcher.h"
#include "shell/update/update_check_error.h"
#include "shell/update/update_check_repository.h"
#include "support/log_capture.h"
#include "update_fakes.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace korvane;
using updatetest::LoopbackHttpsServer;

namespace {

// One update check through the real client against the loopback server, with a 10 ms timer on
// the UI thread that records the longest pause between its ticks.
struct NetworkRun {
    std::optional<UpdateCheckError> error;
    bool answered = false;
    qint64 elapsedMs = 0;
    // Largest gap between ticks of the 10 ms timer; a gap near 10 ms means the event loop kept
    // running, while a gap of seconds means something blocked it.
    qint64 longestUiPauseMs = 0;
};

// whileRunning is called once right after the check starts, with its Cancel handle, so a test can
// schedule a cancellation.
NetworkRun runCheck(LoopbackHttpsServer& server, std::chrono::milliseconds timeout,
    std::function<void(ReleaseFetcher::Cancel&)> whileRunning = {})
{
    // Reinstalled each run so lines from earlier tests do not pile up; the capture itself is not
    // read here.
    testsupport::LogCapture::install();
    UpdateCheckRepository repository(server.url().toString(),
        std::make_shared<NetworkReleaseFetcher>(QList<QSslCertificate>{server.certificate()}),
        timeout);
    NetworkRun run;
    bool done = false;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // restart() returns the time since the previous tick and starts the next interval; ticks
        // at 0, 10 and 1210 ms record 1200.
        run.longestUiPauseMs = std::max(run.longestUiPauseMs, sinceTick.restart());
    });
    ticker.start(10);
    ReleaseFetcher::Cancel cancel = repository.fetchLatestRelease(
        [&](const LatestReleaseInfo&) {
            run.answered = true;
            done = true;
        },
        [&](std::exception_ptr failure) {
            run.error = updatetest::updateCheckError(failure);
            done = true;
        });
    if (whileRunning)
        whileRunning(cancel);
    // 30 s is longer than any timeout used here, so reaching it means the check hung.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 30000)) << "the check never ended";
    run.elapsedMs = clock.elapsed();
    return run;
}

std::unique_ptr<LoopbackHttpsServer> startServer(LoopbackHttpsServer::Answer answer)
{
    auto server = std::make_unique<LoopbackHttpsServer>(answer);
    // A failed start is only recorded; the server is still returned, so the test goes on and fails
    // at its own checks.
    if (!server->start())
        ADD_FAILURE() << server->problem().toStdString();
    return server;
}

TEST(UpdateCheckOverTheNetwork, ABodyOverTheCapIsCutOffWhileItArrives)
{
    auto server = startServer(LoopbackHttpsServer::Answer::oversized);
    const NetworkRun run = runCheck(*server, std::chrono::seconds(10));
    ASSERT_TRUE(run.error);
    EXPECT_FALSE(run.answered);
    // 262144 bytes is 256 KiB, the cap the client applies while reading.
    EXPECT_STREQ(run.error->what(), "The answer is larger than 262144 bytes.");
    // The client stopped reading at the cap: the server never got to send the bulk of its 64 MB.
    EXPECT_LT(server->bodyBytesSent(), LoopbackHttpsServer::oversizedBytes / 8) << server->bodyBytesSent();
    // One abandoned connection shows the client closed its socket instead of leaving it open.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->abandoned() == 1; }, 20000)) << "the connection stayed open";
    EXPECT_LT(run.longestUiPauseMs, 1000);
}

TEST(UpdateCheckOverTheNetwork, ADrippingServerIsCutOffAtTheDeadline)
{
    auto server = startServer(LoopbackHttpsServer::Answer::drip);
    // A byte every 20 ms keeps the transfer's idle time-out from ever firing; only the deadline ends it.
    const NetworkRun run = runCheck(*server, std::chrono::milliseconds(1500));
    ASSERT_TRUE(run.error);
    EXPECT_TRUE(run.error->isTimeout()) << run.error->what();
    // 1400 ms leaves room for timer slack below the 1.5 s deadline, and the 10 s bound shows the
    // check ended near that deadline.
    EXPECT_GE(run.elapsedMs, 1400);
    EXPECT_LT(run.elapsedMs, 10000);
    EXPECT_GT(server->bodyBytesSent(), 10) << "the server did drip";
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->abandoned() == 1; }, 20000)) << "the connection stayed open";
    EXPECT_LT(run.longestUiPauseMs, 1000);
}

TEST(UpdateCheckOverTheNetwork, EndlessRedirectsEndAfterAFewHops)
{
    auto server = startServer(LoopbackHttpsServer::Answer::endlessRedirects);
    const NetworkRun run = runCheck(*server, std::chrono::seconds(10));
    ASSERT_TRUE(run.error);
    EXPECT_FALSE(run.error->isTimeout()) << run.error->what();
    // maxRedirects hops plus the first request is the most the server may see.
    EXPECT_LE(server->requests(), NetworkReleaseFetcher::maxRedirects + 1);
    EXPECT_GE(server->requests(), 2) << "no redirect was followed at all";
    EXPECT_LT(run.elapsedMs, 10000);
    EXPECT_LT(run.longestUiPauseMs, 1000);
}

TEST(UpdateCheckOverTheNetwork, EndingTheCheckClosesTheDownload)
{
    auto server = startServer(LoopbackHttpsServer::Answer::drip);
    const NetworkRun run = runCheck(*server, std::chrono::seconds(10), [](ReleaseFetcher::Cancel& cancel) {
        // cancel is copied into the timer lambda; after 300 ms it ends the check, which must be
        // reported as a timeout well before the 10 s limit.
        QTimer::singleShot(300, [cancel] { cancel(); });
    });
    ASSERT_TRUE(run.error);
    EXPECT_TRUE(run.error->isTimeout()) << run.error->what();
    EXPECT_LT(run.elapsedMs, 5000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->abandoned() == 1; }, 20000)) << "the connection stayed open";
}

} // namespace
