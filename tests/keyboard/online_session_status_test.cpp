/*
 * Tests SessionStatusNotifier, which combines the online poll stream, the loaded configuration and
 * the operation state into SessionStatus flags. Each test builds a 10 ms OnlineStatusStream over a
 * Bus whose plugged product code it changes between polls, then uses nextPoll to wait for the
 * stream's changed signal before reading the flags. Configuration changes go through
 * KorvaneConfigNotifier and operations through FakeOperations, and the flags they affect are
 * checked right after the call, with no wait.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <future>
#include <mutex>

#include "files_fixtures.h"
#include "keyboard/online/online_status_stream.h"
#include "keyboard/online/session_status_notifier.h"
#include "model/keyboard_error.h"
#include "operations_support.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"

using namespace korvane;
using namespace opstest;
using Level = AppLogger::Level;
using namespace std::chrono_literals;

namespace {

// The operation controller as the session status sees it.
class FakeOperations : public OperationStateNotifier {
public:
    FakeOperations()
        : OperationStateNotifier(AppOperationState::idle())
    {
    }
    // start turns the current state into loading; finish sets a finished loadConfigAll state,
    // which these tests use as the end of any operation.
    void start() { setState(state().toLoading()); }
    void finish() { setState(AppOperationState::finished({AppOperationType::loadConfigAll, QDateTime::currentDateTime()})); }
};

// Which keyboard answers the poll; tests swap it between polls.
class Bus {
public:
    void plug(std::int64_t productCode)
    {
        // The mutex lets the test change the code while a poll reads it.
        std::lock_guard lock(mutex_);
        productCode_ = productCode;
    }
    void unplug() { plug(0); }
    OnlineStatusStream::OnlineInfo poll()
    {
        std::lock_guard lock(mutex_);
        // Product code 0 stands for nothing plugged, so the poll throws deviceNotFound like a
        // missing keyboard.
        if (productCode_ == 0)
            throw KeyboardError(KeyboardErrorType::deviceNotFound);
        // Only the product code varies between keyboards; versions and status values are fixed.
        return {FirmwareInfo(productCode_, 0x010200, 0x010200), KeyboardStatusInfo(1, 90, 91)};
    }

private:
    std::mutex mutex_;
    std::int64_t productCode_ = 0;
};

class SessionStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureKeyboardModels();
        log = &testsupport::LogCapture::install();
    }

    void build()
    {
        // The reader captures its own copy of the shared Bus, so the Bus lives as long as the
        // reader does.
        stream = std::make_unique<OnlineStatusStream>([bus = bus] { return bus->poll(); }, 10ms);
        status = std::make_unique<SessionStatusNotifier>(*stream, config, operations);
    }

    // Waits for the next poll to arrive at the session status.
    void nextPoll()
    {
        int before = polls;
        QObject context;
        // Counts changed signals from here on; the connection is tied to context, so it is dropped
        // when nextPoll returns and never touches polls afterwards.
        QObject::connect(stream.get(), &Notifier::changed, &context, [this] { ++polls; });
        // qWaitFor runs the event loop while it waits, for at most 20 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return polls > before; }, 20000));
    }

    const SessionFlags& flags() const { return status->state().flags; }

    testsupport::LogCapture* log = nullptr;
    ProviderContainer container;
    KorvaneConfigNotifier config{container};
    FakeOperations operations;
    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    std::unique_ptr<OnlineStatusStream> stream;
    std::unique_ptr<SessionStatusNotifier> status;
    int polls = 0;
};

TEST_F(SessionStatusTest, startsOfflineWithEveryFlagOff)
{
    // The first poll does not end before the test looks.
    auto gate = std::make_shared<std::promise<void>>();
    // The reader blocks until the gate opens, so the first state is read before any poll result
    // can arrive.
    std::shared_future<void> opened = gate->get_future().share();
    stream = std::make_unique<OnlineStatusStream>(
        [bus = bus, opened] {
            opened.wait();
            return bus->poll();
        },
        10ms);
    status = std::make_unique<SessionStatusNotifier>(*stream, config, operations);
    // Before any poll the state is the default SessionStatus with every flag false; after the
    // first poll with nothing plugged, editOnly turns on.
    EXPECT_EQ(status->state(), SessionStatus{});
    EXPECT_EQ(status->state().toString(),
        "SessionStatus(online: " + OnlineStatus().toString() + ", flags: SessionFlags(korvaneIsOnline: false, configIsLoaded: false, modelMismatch: false, "
                                                               "disableOperation: false, editOnly: false))");
    gate->set_value();
    nextPoll();
    EXPECT_TRUE(status->state().flags.editOnly);
}

TEST_F(SessionStatusTest, withoutAKeyboardEveryPollIsOfflineAndEditOnly)
{
    build();
    nextPoll();
    nextPoll();
    EXPECT_FALSE(flags().korvaneIsOnline);
    EXPECT_TRUE(flags().editOnly);
    EXPECT_FALSE(flags().modelMismatch);
    ASSERT_NE(status->state().online.error(), nullptr);
    EXPECT_EQ(status->state().online.error()->type(), KeyboardErrorType::deviceNotFound);
}

TEST_F(SessionStatusTest, aJisConfigurationWithAUsKeyboardIsAMismatchUntilUnplugged)
{
    // Product code 2 is plugged and later a configuration from validConfig(1) is loaded: while
    // online, the differing codes set modelMismatch and with it editOnly.
    bus->plug(2);
    build();
    nextPoll();
    EXPECT_TRUE(flags().korvaneIsOnline);
    EXPECT_FALSE(flags().editOnly);
    config.setFromOperation(validConfig(1));
    EXPECT_TRUE(flags().configIsLoaded);
    EXPECT_TRUE(flags().modelMismatch);
    EXPECT_TRUE(flags().editOnly);
    bus->unplug();
    nextPoll();
    // Once the keyboard is gone the mismatch clears, but editOnly stays on and the loaded
    // configuration is kept.
    EXPECT_FALSE(flags().modelMismatch);
    EXPECT_TRUE(flags().editOnly);
    EXPECT_TRUE(flags().configIsLoaded);
}

TEST_F(SessionStatusTest, theEmptyConfigurationCountsAsNotLoaded)
{
    bus->plug(2);
    build();
    nextPoll();
    // A default KorvaneConfig counts as not loaded, and with nothing loaded there is no mismatch.
    config.setFromOperation(KorvaneConfig());
    EXPECT_FALSE(flags().configIsLoaded);
    EXPECT_FALSE(flags().modelMismatch);
    // nullopt also leaves the configuration unloaded and logs a warning.
    config.setFromOperation(std::nullopt);
    EXPECT_TRUE(log->contains(Level::warning, "config is null"));
    EXPECT_FALSE(flags().configIsLoaded);
    // validConfig(2) matches the plugged product code 2, so it is loaded with no mismatch.
    config.setFromOperation(validConfig(2));
    EXPECT_TRUE(flags().configIsLoaded);
    EXPECT_FALSE(flags().modelMismatch);
}

TEST_F(SessionStatusTest, anOperationDisablesCommandsUntilItEndsOrAPollArrives)
{
    bus->plug(2);
    build();
    nextPoll();
    operations.start();
    EXPECT_TRUE(flags().disableOperation);
    EXPECT_TRUE(flags().korvaneIsOnline);
    // A poll arriving during loading clears disableOperation although the operation never
    // finished.
    nextPoll();
    EXPECT_FALSE(flags().disableOperation);
    operations.start();
    EXPECT_TRUE(flags().disableOperation);
    // finish clears the flag without any poll.
    operations.finish();
    EXPECT_FALSE(flags().disableOperation);
}

TEST_F(SessionStatusTest, aStreamThatEndedLeavesTheLastStatus)
{
    // The first call throws an exception that is no KeyboardError, which ends the stream before it
    // delivers any status.
    OnlineStatusStream ended([]() -> OnlineStatusStream::OnlineInfo { throw std::runtime_error("broken"); }, 10ms);
    SessionStatusNotifier session(ended, config, operations);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.error() != nullptr; }, 20000));
    // The session never got a status, so it keeps the default one.
    EXPECT_EQ(session.state(), SessionStatus{});
}

} // namespace
