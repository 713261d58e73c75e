/*
 * Checks that resetAll, resetKeymap and resetDeviceConfig each restore only their own part and
 * send their own request sequence. Each case first saves an edited configuration, so there is
 * something to undo. It then makes storage report busy twice and clears the logs before the reset.
 * Afterwards it compares the requests, the keymap and device settings on the simulator, and the
 * first info line. A power cycle then shows whether the keymap state reached storage.
 */
#include "repository_support.h"

namespace {

using namespace testlink;

class RepositoryReset : public RepositoryTest { };

TEST_F(RepositoryReset, eachResetRestoresItsPartAndSendsItsSequence)
{
    using Run = std::function<void(korvane::KorvaneConfigRepository&, const korvane::KorvaneConfig&)>;
    struct Case {
        const char* name;
        Run reset;
        const char* startLine;
        bool keymapReset, deviceReset;
        std::vector<Request> tail;
    };
    // The keymap delete is followed by three status polls: with busyPolls = 2 the first two
    // answers report busy and the third ends the wait.
    const std::vector<Request> deleteAndWait{{0x12, 0, 0, 0}, {0x10, 0, 0, 0}, {0x10, 0, 0, 0}, {0x10, 0, 0, 0}};
    // Takes the first list by value and appends the second, leaving both inputs unchanged.
    auto join = [](std::vector<Request> a, const std::vector<Request>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"all", [](auto& r, const auto& c) { r.resetAll(c); }, "Delete config all from settings.", true, true,
            join(deleteAndWait, {{0x51, 0, 0, 0}, {0xB0, 0, 0, 0}})},
        {"keymap", [](auto& r, const auto& c) { r.resetKeymap(c); }, "Delete keymap from settings.", true, false,
            join(deleteAndWait, {{0xB0, 0, 0, 0}})},
        {"device settings", [](auto& r, const auto& c) { r.resetDeviceConfig(c); }, "Delete device config from settings.",
            false, true, {{0x51, 0, 0, 0}, {0xB0, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        sim().reset({Model::us});
        const auto factory = configOf(sim().keyboard(0));
        const auto written = edited(repository.loadAll());
        repository.saveAll(written);
        sim().keyboard(0).faults.busyPolls = 2;
        sim().clearLog();
        log->clear();

        c.reset(repository, written);

        EXPECT_EQ(requests(), join(handshake(), c.tail)) << c.name;
        const auto now = configOf(sim().keyboard(0));
        EXPECT_EQ(now.keymap(), c.keymapReset ? factory.keymap() : written.keymap()) << c.name;
        // A device reset leaves the default DeviceConfig on the keyboard.
        EXPECT_EQ(now.deviceConfig(), c.deviceReset ? korvane::DeviceConfig() : written.deviceConfig()) << c.name;
        EXPECT_EQ(log->messages(Level::info).front(), c.startLine) << c.name;
        EXPECT_TRUE(log->containsPrefix(Level::info, "Setting is ")) << c.name;
        // The keymap reset reaches storage: it holds after a power cycle.
        sim().keyboard(0).replug();
        EXPECT_EQ(configOf(sim().keyboard(0)).keymap(), c.keymapReset ? factory.keymap() : written.keymap()) << c.name;
        EXPECT_TRUE(sim().violations().empty()) << c.name;
    }
}

TEST_F(RepositoryReset, resetOfAConfigurationForTheOtherModelFindsNoDevice)
{
    // Product code 1 names the JIS model while the simulator is a US keyboard. The reset fails
    // before the handshake, so no request is sent.
    const auto jis = repository.loadAll().withFirmware(korvane::FirmwareInfo(1, 0, 0));
    sim().clearLog();
    const auto error = errorOf([&] { repository.resetAll(jis); });
    EXPECT_EQ(error.type(), korvane::KeyboardErrorType::deviceNotFound);
    EXPECT_EQ(error.detailText(), "Unable to detect PID: 0xE6BA.");
    EXPECT_TRUE(requests().empty());
}

} // namespace
