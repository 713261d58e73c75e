/*
 * Tests the update check and its refresh coordinator against a fake release fetcher and a fake
 * keyboard status source. UpdateCheck fetches the release document and compares it with the
 * running package version and the keyboard status. It keeps whatever finished last, a result or an
 * error, and emits changed when a check finishes. A manual check reports through a callback that
 * gets a value or an exception; an automatic one through a callback that gets only an optional
 * value. UpdateCheckRefreshCoordinator starts a check when the polled status is news or a refresh
 * forced one. Requests stay pending in the fetcher until a test answers them.
 */
#include "keyboard/version/package_info.h"
#include "shell/update/update_check.h"
#include "shell/update/update_check_refresh_coordinator.h"
#include "shell/update/update_check_repository.h"
#include "state/provider_container.h"
#include "update_fakes.h"

#include <QSignalSpy>
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

using namespace korvane;
using updatetest::FakeReleaseFetcher;
using updatetest::FakeStatusSource;
using updatetest::onlineKeyboard;

namespace {

std::string documentWithTool(const std::string& version, int build)
{
    // Starts from the shared valid document and overwrites only the macOS tool entry, so a test
    // picks the published version and build; ordered_json keeps the keys in their first order when
    // dumped.
    auto json = nlohmann::ordered_json::parse(updatetest::validDocument());
    json["tool"]["macos"]["version"] = version;
    json["tool"]["macos"]["build"] = build;
    return json.dump();
}

// The update check over a fake fetcher and a fake poll, in a container as the shell builds it.
struct CheckFixture {
    // The default package is 1.0.0 with build 7, which the comparison reads as 1.0.0+7. Because
    // the repository sits over the fake fetcher, every request stays pending until a test answers
    // it.
    explicit CheckFixture(PackageInfo package = {"Korvane Tool", "1.0.0", "7"})
        : fetcher(std::make_shared<FakeReleaseFetcher>())
        , source(std::make_shared<FakeStatusSource>())
        , container(ProviderOverrides()
                        .value<PackageInfo>(std::make_shared<PackageInfo>(std::move(package)))
                        .value<KeyboardStatusSource>(source)
                        .value<UpdateCheckRepository>(std::make_shared<UpdateCheckRepository>(
                            "https://docs.korvane.example/docs/download/latest.json", fetcher)))
        , updateCheck(container.read<UpdateCheck>())
    {
    }

    std::shared_ptr<FakeReleaseFetcher> fetcher;
    std::shared_ptr<FakeStatusSource> source;
    ProviderContainer container;
    // A reference into the container, so it is only valid while the fixture lives; members are
    // built in declaration order, so it must stay last for the container to exist when it is
    // bound.
    UpdateCheck& updateCheck;
};

// Collects what a manual check's callback received: how many times it ran, the value, and the
// message of any exception.
struct ManualOutcome {
    int calls = 0;
    std::optional<UpdateCheckResult> value;
    std::string error;
};

UpdateCheck::Finished record(ManualOutcome& outcome)
{
    // Captures the outcome by reference, so the ManualOutcome must outlive the check. The value is
    // stored on every call, so a failure leaves it empty; the exception is rethrown only to read
    // its message.
    return [&outcome](const std::optional<UpdateCheckResult>& value, std::exception_ptr error) {
        ++outcome.calls;
        outcome.value = value;
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                outcome.error = e.what();
            }
        }
    };
}

TEST(UpdateCheck, StartsWithNoValueAndChecksNothingOnCreation)
{
    CheckFixture fixture;
    // Neither a value nor an error exists until some check finishes, and creating the check sends
    // no request.
    EXPECT_FALSE(fixture.updateCheck.value());
    EXPECT_FALSE(fixture.updateCheck.error());
    EXPECT_EQ(fixture.fetcher->requests, 0);
}

TEST(UpdateCheck, ManualCheckUsesTheStatusKnownNowAndKeepsTheResult)
{
    CheckFixture fixture;
    // The poll already holds a keyboard whose left firmware is 1.2.2, so the manual check uses it
    // without waiting for another poll.
    fixture.source->deliver(onlineKeyboard(2, 0x010202));
    QSignalSpy changed(&fixture.updateCheck, &UpdateCheck::changed);
    ManualOutcome outcome;
    fixture.updateCheck.check(record(outcome));
    // changed fires only when a check finishes, never when one starts.
    EXPECT_EQ(changed.count(), 0) << "no loading state while the check runs";

    fixture.fetcher->answer(200, documentWithTool("1.0.0", 7));
    ASSERT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(changed.count(), 1);
    const auto& kept = fixture.updateCheck.value();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->tool.hasUpdate()) << "1.0.0+7 is the running version";
    EXPECT_EQ(kept->tool.current.fullText(), "1.0.0+7");
    ASSERT_NE(kept->connectedFirmware(), nullptr);
    EXPECT_EQ(kept->connectedFirmware()->displayName, "Korvane US");
    EXPECT_TRUE(kept->hasUpdate()) << "1.2.3 is newer than the connected 1.2.2";
}

// With nothing delivered by the poll, the check treats the keyboard as offline, so no firmware
// entry is matched to it.
TEST(UpdateCheck, ManualCheckWithoutPollDataIsOffline)
{
    CheckFixture fixture;
    ManualOutcome outcome;
    fixture.updateCheck.check(record(outcome));
    fixture.fetcher->answer(200, updatetest::validDocument());
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->connectedFirmware(), nullptr);
}

TEST(UpdateCheck, ManualFailureIsHandedOnAndKept)
{
    CheckFixture fixture;
    ManualOutcome outcome;
    fixture.updateCheck.check(record(outcome));
    // A 404 reaches the callback as an exception that carries the status code in its message; the
    // value stays empty, and the error is also kept on the check.
    fixture.fetcher->answer(404, "");
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.value);
    EXPECT_EQ(outcome.error, "Failed to fetch latest release info: 404");
    EXPECT_TRUE(fixture.updateCheck.error());
    EXPECT_FALSE(fixture.updateCheck.value());
}

TEST(UpdateCheck, RunningVersionThatDoesNotParseFails)
{
    // A version of "dev" with an empty build cannot be parsed. The failure shows up only once the
    // document arrives and the comparison runs.
    CheckFixture fixture(PackageInfo{"Korvane Tool", "dev", ""});
    ManualOutcome outcome;
    fixture.updateCheck.check(record(outcome));
    fixture.fetcher->answer(200, updatetest::validDocument());
    EXPECT_EQ(outcome.error, "Current tool version is invalid.");
}

TEST(UpdateCheck, AutomaticCheckNeverThrowsAndAnswersNoneOnFailure)
{
    CheckFixture fixture;
    std::vector<std::optional<UpdateCheckResult>> answers;
    // checkWithStatus takes the status as an argument instead of reading the poll. Its callback
    // gets only an optional, so a timeout arrives as an empty answer while the error is still
    // kept.
    fixture.updateCheck.checkWithStatus(ConnectedKeyboard{}, [&](const auto& value) { answers.push_back(value); });
    fixture.fetcher->timeOut();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    EXPECT_TRUE(fixture.updateCheck.error());

    // This status names a different model, so the connected firmware entry follows it.
    fixture.updateCheck.checkWithStatus(onlineKeyboard(1, 0x010203, "KORVANE_JIS"),
        [&](const auto& value) { answers.push_back(value); });
    fixture.fetcher->answer(200, updatetest::validDocument());
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_TRUE(answers[1]);
    EXPECT_FALSE(fixture.updateCheck.error()) << "a later success replaces the failure";
    ASSERT_NE(answers[1]->connectedFirmware(), nullptr);
    EXPECT_EQ(answers[1]->connectedFirmware()->displayName, "Korvane JIS");
}

TEST(UpdateCheck, LastCheckToFinishWins)
{
    CheckFixture fixture;
    fixture.updateCheck.checkWithStatus(ConnectedKeyboard{});
    fixture.updateCheck.checkWithStatus(ConnectedKeyboard{});
    ASSERT_EQ(fixture.fetcher->pending.size(), 2u);
    // The second request answers first; the first one's late failure is what stays.
    std::swap(fixture.fetcher->pending[0], fixture.fetcher->pending[1]);
    fixture.fetcher->answer(200, updatetest::validDocument());
    EXPECT_TRUE(fixture.updateCheck.value());
    // The first request's 500 comes in last and replaces the stored value, so the check keeps what
    // finished last, not what started last.
    fixture.fetcher->answer(500, "");
    EXPECT_FALSE(fixture.updateCheck.value());
    EXPECT_TRUE(fixture.updateCheck.error());
}

TEST(UpdateCheck, AnAnswerAfterTheProviderIsGoneIsDropped)
{
    auto fetcher = std::make_shared<FakeReleaseFetcher>();
    int finished = 0;
    {
        CheckFixture fixture;
        fixture.updateCheck.checkWithStatus(ConnectedKeyboard{}, [&](const auto&) { ++finished; });
        // The pending requests move to a fetcher that outlives the fixture, so they can be
        // answered after the container and its UpdateCheck are destroyed; the finish callback must
        // then not run.
        fetcher->pending = std::move(fixture.fetcher->pending);
    }
    fetcher->answer(200, updatetest::validDocument());
    EXPECT_EQ(finished, 0) << "the destroyed notifier was reached";
}

// --- refresh coordinator ---

struct CoordinatorFixture : CheckFixture {
    // Base classes are built before derived members, so the container exists when the coordinator
    // is read from it; reading it here is what makes it follow the fake source.
    UpdateCheckRefreshCoordinator& coordinator = container.read<UpdateCheckRefreshCoordinator>();
};

TEST(UpdateCheckRefreshCoordinator, StatusChangedRules)
{
    const ConnectedKeyboard offline;
    const auto us = onlineKeyboard(2, 0x010203);
    struct Case {
        const char* name;
        std::optional<ConnectedKeyboard> previous;
        ConnectedKeyboard next;
        bool changed;
    };
    // News is a first result (even offline), a reconnect, another model, or another left firmware.
    // Going offline, the same status again, or only a different model name are not news.
    const Case cases[] = {
        {"first result, offline", std::nullopt, offline, true},
        {"first result, online", std::nullopt, us, true},
        {"still offline", offline, offline, false},
        {"went offline", us, offline, false},
        {"reconnected", offline, us, true},
        {"same keyboard again", us, us, false},
        {"another model", us, onlineKeyboard(1, 0x010203, "KORVANE_JIS"), true},
        {"left firmware changed", us, onlineKeyboard(2, 0x010204), true},
        {"only the model name differs", us, onlineKeyboard(2, 0x010203, "renamed"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdateCheckRefreshCoordinator::statusChanged(c.previous, c.next), c.changed) << c.name;
}

TEST(UpdateCheckRefreshCoordinator, ChecksOnNewsOfThePollOnly)
{
    CoordinatorFixture fixture;
    // state() starts at 0, and nothing is fetched before the source has delivered anything.
    EXPECT_EQ(fixture.coordinator.state(), 0);
    EXPECT_EQ(fixture.fetcher->requests, 0) << "no poll data yet";

    fixture.source->deliver(ConnectedKeyboard{});
    EXPECT_EQ(fixture.fetcher->requests, 1) << "the first result, even offline";
    fixture.source->deliver(ConnectedKeyboard{});
    EXPECT_EQ(fixture.fetcher->requests, 1) << "a repeated offline poll";
    fixture.source->deliver(onlineKeyboard(2, 0x010203));
    EXPECT_EQ(fixture.fetcher->requests, 2) << "connected";
    fixture.source->deliver(onlineKeyboard(2, 0x010203));
    EXPECT_EQ(fixture.fetcher->requests, 2) << "the same online state";
    fixture.source->deliver(std::nullopt); // the stream failed
    // The empty delivery drops the remembered status, so the same online status afterwards counts
    // as a first result again.
    fixture.source->deliver(onlineKeyboard(2, 0x010203));
    EXPECT_EQ(fixture.fetcher->requests, 3) << "after a state without data the next one is news";
}

TEST(UpdateCheckRefreshCoordinator, FiresAtOnceWithTheStateThereIs)
{
    auto fetcher = std::make_shared<FakeReleaseFetcher>();
    auto source = std::make_shared<FakeStatusSource>();
    source->deliver(onlineKeyboard(2, 0x010203));
    UpdateCheckRepository repository("https://docs.korvane.example/docs/download/latest.json", fetcher);
    // Built by hand because the source already holds a status; the coordinator's constructor must
    // check at once rather than wait for a change signal.
    UpdateCheck updateCheck(repository, "1.0.0", [] { return ConnectedKeyboard{}; });
    UpdateCheckRefreshCoordinator coordinator(*source, updateCheck);
    EXPECT_EQ(fetcher->requests, 1);
}

TEST(UpdateCheckRefreshCoordinator, RefreshChecksAtOnceWithTheKnownStatus)
{
    // Runs with the source both keeping and clearing its value on refresh. Either way, the refresh
    // fetches at once and spends the force, so the fresh poll that repeats the status fetches
    // nothing.
    for (const bool refreshClears : {false, true}) {
        CoordinatorFixture fixture;
        fixture.source->refreshClears = refreshClears;
        fixture.source->deliver(onlineKeyboard(2, 0x010203));
        ASSERT_EQ(fixture.fetcher->requests, 1);

        fixture.coordinator.refresh();
        EXPECT_EQ(fixture.source->refreshes, 1);
        EXPECT_EQ(fixture.fetcher->requests, 2) << "forced, with the status still known";
        EXPECT_FALSE(fixture.coordinator.forceNextCheck());
        fixture.source->deliver(onlineKeyboard(2, 0x010203));
        EXPECT_EQ(fixture.fetcher->requests, 2) << "the fresh poll repeats the same state";
    }
}

TEST(UpdateCheckRefreshCoordinator, ForceWaitsForData)
{
    CoordinatorFixture fixture;
    // With no status ever delivered, refresh only raises the force flag. An empty delivery keeps
    // it, and the first real status, even offline, spends it with one fetch.
    fixture.coordinator.refresh();
    EXPECT_TRUE(fixture.coordinator.forceNextCheck());
    EXPECT_EQ(fixture.fetcher->requests, 0);
    fixture.source->deliver(std::nullopt);
    EXPECT_TRUE(fixture.coordinator.forceNextCheck()) << "a state without data leaves the flag";
    fixture.source->deliver(ConnectedKeyboard{});
    EXPECT_EQ(fixture.fetcher->requests, 1);
    EXPECT_FALSE(fixture.coordinator.forceNextCheck());
}

// A poll that announces the re-polling state itself (still carrying the old value) uses up the force.
class AnnouncingSource final : public KeyboardStatusSource {
public:
    std::optional<ConnectedKeyboard> current() const override { return current_; }
    // refresh emits changed without touching the value, so the coordinator gets a signal carrying
    // a status it already had; the test expects exactly one extra fetch from the refresh and this
    // signal together.
    void refresh() override { emit changed(); }
    void deliver(ConnectedKeyboard next)
    {
        current_ = next;
        emit changed();
    }

private:
    std::optional<ConnectedKeyboard> current_;
};

TEST(UpdateCheckRefreshCoordinator, ARefreshChecksOnceWhenThePollAnnouncesIt)
{
    auto fetcher = std::make_shared<FakeReleaseFetcher>();
    AnnouncingSource source;
    UpdateCheckRepository repository("https://docs.korvane.example/docs/download/latest.json", fetcher);
    UpdateCheck updateCheck(repository, "1.0.0", [] { return ConnectedKeyboard{}; });
    UpdateCheckRefreshCoordinator coordinator(source, updateCheck);
    source.deliver(ConnectedKeyboard{});
    ASSERT_EQ(fetcher->requests, 1);
    coordinator.refresh();
    EXPECT_EQ(fetcher->requests, 2);
}

} // namespace
