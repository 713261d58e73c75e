/*
 * Tests OnlineStatusStream, which calls a reader function repeatedly and publishes each result as
 * an OnlineStatus through latest() and the changed signal. ScriptedKeyboard supplies answers in
 * order, repeating the last, and counts calls; Statuses records every status delivered. A
 * KeyboardError from the reader becomes an offline status carrying that error, while any other
 * exception ends the stream and sets error(). refresh disposes the running loop and starts a new
 * one, and once a stream is destroyed no loop may keep its reader alive.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "keyboard/online/online_status_stream.h"
#include "model/keyboard_error.h"
#include "operations_support.h"

using namespace korvane;
using namespace opstest;
using Level = AppLogger::Level;
using namespace std::chrono_literals;

namespace {

// A keyboard for the poll: answers from a script, the last answer repeating; counts polls.
class ScriptedKeyboard {
public:
    enum class Answer { online,
        notFound,
        busy,
        brokenCode };

    explicit ScriptedKeyboard(std::vector<Answer> answers)
        : answers_(std::move(answers))
    {
    }

    OnlineStatusStream::OnlineInfo poll()
    {
        Answer answer;
        {
            std::lock_guard lock(mutex_);
            // The index is clamped to the last answer, so {online, notFound} answers online,
            // notFound, notFound and so on; the script must not be empty, since size() - 1 would
            // then wrap round.
            answer = answers_[std::min<std::size_t>(polls_, answers_.size() - 1)];
            // Counted under the same lock as the pick, so polls() reads a matching count from the
            // test's thread.
            ++polls_;
        }
        switch (answer) {
        case Answer::online:
            return {FirmwareInfo(2, 0x010200, 0x010201), KeyboardStatusInfo(5000, 80, 81)};
        case Answer::notFound:
            throw KeyboardError(KeyboardErrorType::deviceNotFound);
        case Answer::busy:
            throw KeyboardError(KeyboardErrorType::deviceBusy);
        case Answer::brokenCode:
            throw std::logic_error("not a keyboard error");
        }
        // Every listed answer returns or throws above, so this is reached only for a value outside
        // the enum.
        return {};
    }

    int polls() const
    {
        std::lock_guard lock(mutex_);
        return polls_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Answer> answers_;
    int polls_ = 0;
};

OnlineStatusStream::ReadOnlineInfo reader(const std::shared_ptr<ScriptedKeyboard>& keyboard)
{
    // The lambda copies the shared_ptr, so the keyboard stays alive while any copy of the reader
    // does.
    return [keyboard] { return keyboard->poll(); };
}

// Collects every status the stream delivers.
struct Statuses {
    explicit Statuses(OnlineStatusStream& stream)
    {
        // A fast first poll may have ended before anyone listened.
        if (stream.latest())
            seen.push_back(*stream.latest());
        // context owns the connection: when Statuses is destroyed the lambda, which captures this
        // and the stream, is disconnected with it.
        QObject::connect(&stream, &Notifier::changed, &context, [this, &stream] {
            if (stream.latest())
                seen.push_back(*stream.latest());
        });
    }
    QObject context;
    std::vector<OnlineStatus> seen;
};

class OnlineStreamTest : public ::testing::Test {
protected:
    void SetUp() override { log = &testsupport::LogCapture::install(); }
    testsupport::LogCapture* log = nullptr;
};

TEST_F(OnlineStreamTest, pollsAtOnceThenAfterEachInterval)
{
    using A = ScriptedKeyboard::Answer;
    auto keyboard = std::make_shared<ScriptedKeyboard>(std::vector<A>{A::online, A::notFound, A::online});
    OnlineStatusStream stream(reader(keyboard), 20ms);
    Statuses statuses(stream);
    // The first three deliveries follow the first three answers: online, then notFound, then
    // online again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.seen.size() >= 3; }, 20000));
    EXPECT_TRUE(statuses.seen[0].isOnline());
    EXPECT_EQ(statuses.seen[0].firmwareInfo(), FirmwareInfo(2, 0x010200, 0x010201));
    EXPECT_EQ(statuses.seen[0].keyboardStatusInfo(), KeyboardStatusInfo(5000, 80, 81));
    EXPECT_EQ(statuses.seen[0].error(), nullptr);
    EXPECT_FALSE(statuses.seen[1].isOnline());
    EXPECT_EQ(statuses.seen[1].firmwareInfo(), FirmwareInfo());
    // An offline status carries a default FirmwareInfo and a KeyboardStatusInfo of 0, 255, 255
    // alongside the error.
    EXPECT_EQ(statuses.seen[1].keyboardStatusInfo(), KeyboardStatusInfo(0, 255, 255));
    ASSERT_NE(statuses.seen[1].error(), nullptr);
    EXPECT_EQ(statuses.seen[1].error()->type(), KeyboardErrorType::deviceNotFound);
    EXPECT_TRUE(statuses.seen[2].isOnline());
}

TEST_F(OnlineStreamTest, theIntervalRunsFromTheEndOfOnePollToTheNext)
{
    using A = ScriptedKeyboard::Answer;
    auto keyboard = std::make_shared<ScriptedKeyboard>(std::vector<A>{A::notFound});
    OnlineStatusStream stream(reader(keyboard), 10min);
    Statuses statuses(stream);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statuses.seen.empty(); }, 20000));
    // With a ten-minute interval a second poll cannot come within this 50 ms, so exactly one call
    // and one delivery are seen.
    QTest::qWait(50);
    EXPECT_EQ(keyboard->polls(), 1);
    EXPECT_EQ(statuses.seen.size(), 1u);
}

TEST_F(OnlineStreamTest, aFailureThatIsNoKeyboardErrorEndsTheStream)
{
    using A = ScriptedKeyboard::Answer;
    auto keyboard = std::make_shared<ScriptedKeyboard>(std::vector<A>{A::online, A::brokenCode, A::online});
    OnlineStatusStream stream(reader(keyboard), 5ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stream.error() != nullptr; }, 20000));
    QTest::qWait(50);
    // The logic_error came from the second call and no third call follows it, while latest still
    // holds the online status from the first.
    EXPECT_EQ(keyboard->polls(), 2);
    ASSERT_TRUE(stream.latest().has_value());
    EXPECT_TRUE(stream.latest()->isOnline());
}

TEST_F(OnlineStreamTest, aRefreshDisposesTheRunningLoopWhichEndsAtItsNextRound)
{
    using A = ScriptedKeyboard::Answer;
    auto keyboard = std::make_shared<ScriptedKeyboard>(std::vector<A>{A::online});
    OnlineStatusStream stream(reader(keyboard), 30ms);
    Statuses statuses(stream);
    ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.seen.size() == 1; }, 20000));
    stream.refresh();
    // refresh logs the disposal at once, before the old loop has noticed it.
    EXPECT_TRUE(log->contains(Level::trace, "onlineStatusStream disposed"));
    // The new loop polls at once; the old one notices its disposal and stops polling.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->contains(Level::trace, "already disposed"); }, 20000));
    // Four deliveries give the new loop time to poll several times after the old one stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.seen.size() >= 4; }, 20000));
    const int polls = keyboard->polls();
    const auto delivered = statuses.seen.size();
    // One loop left: polls and deliveries stay in step (the old loop's last poll and the new
    // loop's running one may be undelivered).
    EXPECT_LE(polls - int(delivered), 2);
    // The old loop reports its disposal exactly once, then stops for good.
    EXPECT_EQ(log->count(Level::trace, "already disposed"), 1);
}

// A stopped loop that never reached its next round held its reader, its last future and the
// error in it until the process ended.
TEST_F(OnlineStreamTest, noLoopOutlivesItsStream)
{
    using A = ScriptedKeyboard::Answer;
    enum class Stop { duringTheFirstPoll,
        waitingForTheNextRound,
        refreshedThenDestroyed };
    // Each case destroys the stream at a different point: while the first 20 ms poll still sleeps,
    // after its result arrived, or after refresh has replaced the first loop.
    for (const Stop stop : {Stop::duringTheFirstPoll, Stop::waitingForTheNextRound, Stop::refreshedThenDestroyed}) {
        SCOPED_TRACE(int(stop));
        auto keyboard = std::make_shared<ScriptedKeyboard>(std::vector<A>{A::notFound});
        // The weak_ptr expires only once every reader copy, and so every loop holding one, is
        // gone.
        const std::weak_ptr<ScriptedKeyboard> held = keyboard;
        {
            // Every loop holds a copy of the reader, so the keyboard lives as long as any loop does.
            auto stream = std::make_unique<OnlineStatusStream>(
                [keyboard] {
                    std::this_thread::sleep_for(20ms);
                    return keyboard->poll();
                },
                10min);
            if (stop != Stop::duringTheFirstPoll) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return stream->latest().has_value(); }, 20000));
            }
            if (stop == Stop::refreshedThenDestroyed)
                stream->refresh();
            stream.reset();
        }
        // With the test's own reference dropped, only running loops can keep the keyboard alive;
        // qWaitFor allows them up to 20 s to end.
        keyboard.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return held.expired(); }, 20000));
    }
}

TEST_F(OnlineStreamTest, statusesCompareTheirErrorByIdentity)
{
    auto error = std::make_shared<const KeyboardError>(KeyboardError(KeyboardErrorType::deviceBusy));
    EXPECT_EQ(OnlineStatus::offline(error), OnlineStatus::offline(error));
    // Equality compares the error pointer, not its contents: two deviceBusy errors in separate
    // allocations make unequal statuses.
    EXPECT_FALSE(OnlineStatus::offline(error) == OnlineStatus::offline(std::make_shared<const KeyboardError>(KeyboardError(KeyboardErrorType::deviceBusy))));
    // A default status is offline, with product code -1 and both versions at 4294967295, the
    // all-ones 32-bit value.
    EXPECT_EQ(OnlineStatus().toString(),
        "OnlineStatus(isOnline: false, firmwareInfo: FirmwareInfo(productCode: -1, appVersionLeft: 4294967295, "
        "appVersionRight: 4294967295), keyboardStatusInfo: "
            + KeyboardStatusInfo().toString() + ", error: null)");
}

} // namespace
