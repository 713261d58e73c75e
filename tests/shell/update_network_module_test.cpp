/*
 * Tests checks that go through NetworkModuleFetcher, which loads its HTTP client from a separate
 * module file. The cases are a refused connection, a module path that does not exist, and a module
 * copy cut to 4096 bytes. Each test installs LogCapture first, so only its own lines are counted.
 * It then builds an UpdateCheckRepository over the fetcher and drives checks through check(),
 * which runs the Qt event loop until one of the two callbacks fires. Every failure is expected as
 * a network-kind UpdateCheckError, with its text and its single error log line compared exactly.
 */
#include "shell/update/network_module_fetcher.h"
#include "shell/update/update_check_error.h"
#include "shell/update/update_check_repository.h"
#include "support/log_capture.h"
#include "update_fakes.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace korvane;
using testsupport::LogCapture;

namespace {

// Result of one check; endedInsideTheCall tells a failure reported during fetchLatestRelease apart
// from one reported later from the event loop.
struct Outcome {
    bool endedInsideTheCall = false;
    bool answered = false;
    std::optional<UpdateCheckError> error;
};

// Starts one check and then waits up to 20 s for either callback; the wait drives the Qt event
// loop, so callbacks that are queued can run.
Outcome check(UpdateCheckRepository& repository)
{
    Outcome outcome;
    bool done = false;
    repository.fetchLatestRelease([&](const LatestReleaseInfo&) { outcome.answered = done = true; },
        [&](std::exception_ptr failure) {
            // The failure is kept as an UpdateCheckError so its kind and text can be checked after
            // the wait.
            outcome.error = updatetest::updateCheckError(failure);
            done = true;
        });
    // Read right after the call returns, so it is true only if a callback already ran inside
    // fetchLatestRelease.
    outcome.endedInsideTheCall = done;
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000)) << "the check never ended";
    return outcome;
}

// An https address on this machine where nothing listens any more.
QString closedPortAddress()
{
    // listen() without a port lets the system pick a free one; closing the probe leaves that port
    // with no listener, so a connection there is refused.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    return QString("https://127.0.0.1:%1/docs/download/latest.json").arg(port);
}

} // namespace

TEST(NetworkModuleFetcher, ChecksRunThroughTheClientOfTheModuleBesideTheExecutable)
{
    LogCapture& log = LogCapture::install();
    const QString address = closedPortAddress();
    // The 10 s timeout is far longer than a refused local connection takes, so the failure seen is
    // the refusal and not a timeout.
    UpdateCheckRepository repository(address, std::make_shared<NetworkModuleFetcher>(), std::chrono::seconds(10));
    const Outcome outcome = check(repository);
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(outcome.answered);
    // The module's HTTP client made the connection: the refusal is Qt Network's own text.
    EXPECT_EQ(outcome.error->kind(), UpdateCheckError::Kind::network);
    EXPECT_STREQ(outcome.error->what(), "Connection refused");
    auto errors = log.lines(AppLogger::Level::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Failed to fetch latest.json from: " + address.toStdString());
    EXPECT_EQ(errors[0].error, "Connection refused");
}

// Two rounds show the load failure is reported on every check, not only the first, and each time
// after the call has returned.
TEST(NetworkModuleFetcher, AModuleThatCannotBeLoadedFailsEveryCheckLaterAsANetworkError)
{
    LogCapture& log = LogCapture::install();
    UpdateCheckRepository repository(UpdateCheckRepository::buildAddress(),
        std::make_shared<NetworkModuleFetcher>(
            QCoreApplication::applicationDirPath() + "/no-such-network-module.so"),
        std::chrono::seconds(10));
    for (int round = 0; round < 2; ++round) {
        const Outcome outcome = check(repository);
        ASSERT_TRUE(outcome.error) << "round " << round;
        EXPECT_FALSE(outcome.endedInsideTheCall) << "round " << round;
        EXPECT_EQ(outcome.error->kind(), UpdateCheckError::Kind::network);
        // rfind at position 0 matches only at the start, so this is a prefix test that fails more
        // readably before the exact comparison below.
        EXPECT_EQ(std::string(outcome.error->what()).rfind("The network module could not be loaded: ", 0), 0u)
            << outcome.error->what();
        // The file looked for, not a variant of its name that the loader tried last.
        EXPECT_EQ(std::string(outcome.error->what()),
            "The network module could not be loaded: " + (QCoreApplication::applicationDirPath() + "/no-such-network-module.so").toStdString() + " does not exist");
    }
    // One error line per round: each failed load is logged again.
    EXPECT_EQ(log.lines(AppLogger::Level::error).size(), 2u);
}

// A copy cut short would be mapped past its end, and the first touch there would end the program.
TEST(NetworkModuleFetcher, ADamagedModuleFailsTheCheckAsANetworkErrorInsteadOfBeingLoaded)
{
    LogCapture& log = LogCapture::install();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cutShort = dir.filePath("libAppNetwork.so");
    {
        // The inner block closes both files, so the truncated copy is flushed before the fetcher
        // opens it.
        QFile whole(NetworkModuleFetcher::defaultModulePath());
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly)) << whole.fileName().toStdString();
        QFile file(cutShort);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the first 4096 bytes are copied, and the expected message below quotes that size.
        file.write(whole.read(4096));
    }
    UpdateCheckRepository repository(UpdateCheckRepository::buildAddress(), std::make_shared<NetworkModuleFetcher>(cutShort),
        std::chrono::seconds(10));
    const Outcome outcome = check(repository);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind(), UpdateCheckError::Kind::network);
    // Only the prefix is fixed, because the byte the segments reach depends on the layout of the
    // real module.
    const std::string said = "The network module could not be loaded: " + cutShort.toStdString() + " is damaged: it has 4096 bytes, but its segments reach byte ";
    EXPECT_EQ(std::string(outcome.error->what()).rfind(said, 0), 0u) << outcome.error->what();
    auto errors = log.lines(AppLogger::Level::error);
    ASSERT_EQ(errors.size(), 1u);
    // The logged error text is the same string the callback received.
    EXPECT_EQ(errors[0].error, outcome.error->what());
}
