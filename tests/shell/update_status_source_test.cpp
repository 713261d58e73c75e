/*
 * Tests KeyboardStatusSource, which turns the polls of OnlineStatusStream into an optional
 * ConnectedKeyboard for the update check. PollFixture scripts the stream's read so that it returns
 * the given firmware or throws deviceNotFound. The tests wait for the first poll to reach
 * current(), and check an online keyboard, an absent one, and a refresh that reads again. The last
 * test builds the refresh coordinator through ProviderContainer, with a fake fetcher and the
 * keyboard simulator. It then follows the first poll through to a check whose value names the
 * connected firmware.
 */
#include "keyboard/online/online_status_stream.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"
#include "shell/update/keyboard_status_source.h"
#include "settings_page_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <atomic>

using namespace korvane;
using updatetest::waitUntil;

namespace {

// The online poll with its reads scripted: the keyboard answers with this firmware, or is absent.
struct PollFixture {
    explicit PollFixture(std::optional<FirmwareInfo> firmware)
        : stream([firmware] {
            // An absent keyboard is scripted as a thrown deviceNotFound.
            if (!firmware)
                throw KeyboardError(KeyboardErrorType::deviceNotFound);
            return OnlineStatusStream::OnlineInfo{*firmware, KeyboardStatusInfo()};
        },
            std::chrono::hours(1))
        , source(stream)
    {
        // The model list is filled so the product code can be mapped to a model name.
        keyboardModelList().fill();
    }

    OnlineStatusStream stream;
    KeyboardStatusSource source;
};

TEST(UpdateCheckStatusSource, ReadsTheOnlinePollAsTheComparisonNeedsIt)
{
    // Product code 2 with version 0x010203; the source must pass both through and name the model
    // for code 2.
    PollFixture fixture(FirmwareInfo(2, 0x010203, 0x010203));
    ASSERT_TRUE(waitUntil([&] { return fixture.source.current().has_value(); }));
    const ConnectedKeyboard keyboard = *fixture.source.current();
    EXPECT_TRUE(keyboard.isOnline);
    EXPECT_EQ(keyboard.productCode, 2);
    EXPECT_EQ(keyboard.appVersionLeft, 0x010203);
    EXPECT_EQ(keyboard.modelName, "KORVANE_US");
}

TEST(UpdateCheckStatusSource, AnOfflinePollIsAValueWithoutModel)
{
    PollFixture fixture(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return fixture.source.current().has_value(); }));
    // An absent keyboard still yields a value, a default ConnectedKeyboard, so current() being set
    // means the poll ran, not that a keyboard is online.
    EXPECT_EQ(*fixture.source.current(), ConnectedKeyboard{});
}

TEST(UpdateCheckStatusSource, RefreshRestartsThePoll)
{
    // Atomic so that the test can read the count while the stream's reader updates it.
    std::atomic<int> reads = 0;
    OnlineStatusStream stream(
        [&reads] {
            ++reads;
            return OnlineStatusStream::OnlineInfo{FirmwareInfo(1, 0x010000, 0x010000), KeyboardStatusInfo()};
        },
        std::chrono::hours(1));
    KeyboardStatusSource source(stream);
    ASSERT_TRUE(waitUntil([&] { return source.current().has_value(); }));
    // Taken after the first poll, so the refresh must add a read of its own.
    const int before = reads;
    QSignalSpy changed(&source, &KeyboardStatusSource::changed);
    source.refresh();
    EXPECT_TRUE(waitUntil([&] { return reads > before && source.current().has_value(); }));
    EXPECT_TRUE(waitUntil([&] { return changed.count() >= 1; })) << "the poll's news reaches the update check";
}

} // namespace

#include "keyboard/version/package_info.h"
#include "shell/update/update_check.h"
#include "shell/update/update_check_refresh_coordinator.h"
#include "shell/update/update_check_repository.h"
#include "update_fakes.h"

#include "simulator.h"

namespace {

// The coordinator as the shell builds it: over the real poll, which finds the simulated keyboard.
TEST(UpdateCheckStatusSource, TheFirstPollOfTheSimulatedKeyboardStartsACheck)
{
    // The simulator is reset to one US keyboard, which the real poll then finds.
    keyboardModelList().fill();
    keyboard_sim::Simulator::instance().reset({keyboard_sim::Model::us});
    auto fetcher = std::make_shared<updatetest::FakeReleaseFetcher>();
    // The overrides fix the tool's package info and the repository; the repository uses the fake
    // fetcher, so the check waits until the test answers it.
    ProviderContainer container(ProviderOverrides()
                                    .value<PackageInfo>(std::make_shared<PackageInfo>(PackageInfo{"Korvane Tool", "1.0.0", ""}))
                                    .value<UpdateCheckRepository>(std::make_shared<UpdateCheckRepository>(
                                        "https://docs.korvane.example/docs/download/latest.json", fetcher)));
    // Reading the coordinator builds it, and that is what starts the poll and the check.
    container.read<UpdateCheckRefreshCoordinator>();
    // Exactly one request shows that the first poll started one check.
    ASSERT_TRUE(waitUntil([&] { return fetcher->requests == 1; }));
    fetcher->answer(200, updatetest::validDocument());
    const auto& value = container.read<UpdateCheck>().value();
    ASSERT_TRUE(value);
    const auto status = container.read<KeyboardStatusSource>().current();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isOnline);
    EXPECT_EQ(status->modelName, "KORVANE_US");
    ASSERT_NE(value->connectedFirmware(), nullptr);
    EXPECT_EQ(value->connectedFirmware()->displayName, "Korvane US");
}

} // namespace
