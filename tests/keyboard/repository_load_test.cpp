/*
 * Runs KorvaneConfigRepository's load operations against the simulated keyboard of the LinkTest
 * fixture. It checks the exact requests sent, the decoded configuration, the log lines and how
 * each failure ends the session. Requests are compared as a command code and three values, and
 * handshake() gives the requests every session opens with. keymapReads builds the keymap part of
 * that list, so tests can splice it into their expected sequence. Faults and model changes are set
 * on sim() before the repository call runs.
 */
#include "repository_support.h"

namespace {

using namespace testlink;
using korvane::KeyboardErrorType;

class RepositoryLoad : public RepositoryTest {
protected:
    // Sets the step count, stored as one byte, and fills the steps with behavior 6 and keys
    // counting up from 0x00070004. This gives a macro of a chosen length whose chunk reads can be
    // traced.
    void giveMacro(int macro, int steps)
    {
        auto& m = sim().keyboard(0).keymap.macros[macro];
        m.count = static_cast<std::uint8_t>(steps);
        for (int i = 0; i < steps; ++i)
            m.steps[i] = keyboard_sim::Binding{6, 0, 0x00070004u + static_cast<std::uint32_t>(i), 0};
    }

    // Builds the keymap reads in the order expected: one spec-info read (0x02, 1), 8 layers of 18
    // six-binding reads at offsets 0 to 102, then for each macro a config read (0x30) followed by
    // the chunk reads listed for it. An empty chunk list means only the config read is expected.
    static std::vector<Request> keymapReads(const std::vector<std::vector<std::pair<int, int>>>& macroChunks)
    {
        std::vector<Request> out{{0x02, 1, 0, 0}};
        for (int layer = 0; layer < 8; ++layer)
            for (int offset = 0; offset < 108; offset += 6)
                out.emplace_back(0x20, layer, offset, 6);
        for (int macro = 0; macro < 8; ++macro) {
            out.emplace_back(0x30, macro, 0, 0);
            for (const auto& [offset, n] : macroChunks[macro])
                out.emplace_back(0x32, macro, offset, n);
        }
        return out;
    }
};

TEST_F(RepositoryLoad, loadAllSendsTheExactSequence)
{
    // 13 steps are read in chunks of 6, 6 and 1, and the 2 steps of macro 3 in one chunk.
    giveMacro(0, 13);
    giveMacro(3, 2);
    const auto config = repository.loadAll();

    std::vector<Request> expected = handshake();
    // The firmware-info read comes right after the handshake, before any keymap read.
    expected.emplace_back(0x02, 0, 0, 0);
    std::vector<std::vector<std::pair<int, int>>> macroChunks(8);
    macroChunks[0] = {{0, 6}, {6, 6}, {12, 1}};
    macroChunks[3] = {{0, 2}};
    for (const auto& r : keymapReads(macroChunks))
        expected.push_back(r);
    // The device settings are read last.
    expected.emplace_back(0x50, 0, 0, 0);
    EXPECT_EQ(requests(), expected);
    // 3 handshake + 2 information + 8 x 18 layer chunks + 8 macro settings + 4 macro chunks + 1 device settings.
    EXPECT_EQ(requests().size(), 162u);
    // An empty list means the simulator saw no protocol rule broken during the load.
    EXPECT_TRUE(sim().violations().empty());

    EXPECT_EQ(config, configOf(sim().keyboard(0)));
    // All 13 steps arrive, so the three chunks were joined in order.
    EXPECT_EQ(config.keymap().macroMap().at(0).bindings().size(), 13u);

    const auto info = log->messages(Level::info);
    ASSERT_EQ(info.size(), 5u);
    EXPECT_EQ(info[0], "Load keyboard config all from keyboard.");
    EXPECT_EQ(info[1], "Read keymap from HidKeyboardDevice(usagePage: 65408, usage: 129, vid: 14259, pid: 59068, "
                       "serialNumber: KV1000, productName: Korvane US, path: /dev/hidraw-sim1)");
    EXPECT_EQ(info[2], "Load 8 layers successfully.");
    EXPECT_EQ(info[3], "Load 8 macros successfully.");
    // rfind at position 0 tests for a prefix. The timing varies, so only how the last line begins
    // and how its final 12 characters, " ms elapsed.", end is checked.
    EXPECT_EQ(info[4].rfind("Finished, ", 0), 0u);
    EXPECT_EQ(info[4].substr(info[4].size() - 12), " ms elapsed.");
    // Layer 0, offset 102, count 6 is the last chunk of the first layer.
    EXPECT_TRUE(log->containsPrefix(Level::trace, "0, 102, 6: BehaviorPacket("));
    EXPECT_TRUE(log->containsPrefix(Level::trace, "macro config:0 MacroConfig(bindingsCount: 13"));
}

TEST_F(RepositoryLoad, loadsOfOnePartSendOnlyWhatTheyNeed)
{
    // The JIS keyboard matches product code 1. A keymap load reads spec info, layers and every
    // macro's config, but not the device settings.
    sim().reset({Model::jis});
    const auto keymap = repository.loadKeymap(1);
    std::vector<Request> expected = handshake();
    expected.emplace_back(0x02, 0, 0, 0);
    for (const auto& r : keymapReads(std::vector<std::vector<std::pair<int, int>>>(8)))
        expected.push_back(r);
    EXPECT_EQ(requests(), expected);
    EXPECT_EQ(keymap, configOf(sim().keyboard(0)).keymap());
    EXPECT_TRUE(log->containsPrefix(Level::info, "Load keymap from keyboard(1)."));

    // The request log is cleared, so the next comparison sees only the device config load:
    // handshake, firmware info and one 0x50 read.
    sim().clearLog();
    sim().keyboard(0).settings = keyboard_sim::DeviceSettings{30000, 1200000, false};
    const auto device = repository.loadDeviceConfig(1);
    expected = handshake();
    expected.emplace_back(0x02, 0, 0, 0);
    expected.emplace_back(0x50, 0, 0, 0);
    EXPECT_EQ(requests(), expected);
    EXPECT_EQ(device, korvane::DeviceConfig(30000, 1200000, false));
    EXPECT_TRUE(log->containsPrefix(Level::info, "Load device config from keyboard(1)."));
}

TEST_F(RepositoryLoad, onlineInfoReadsFirmwareAndStatus)
{
    // readOnlineInfo reads firmware info and status info (0x02, 2) after the handshake and logs no
    // closing line.
    sim().keyboard(0).batteryRight = 255;
    sim().keyboard(0).appVersionLeft = 0x00020001;
    const auto [firmware, status] = repository.readOnlineInfo();
    std::vector<Request> expected = handshake();
    expected.emplace_back(0x02, 0, 0, 0);
    expected.emplace_back(0x02, 2, 0, 0);
    EXPECT_EQ(requests(), expected);
    EXPECT_EQ(firmware, korvane::FirmwareInfo(2, 0x00020001, 0x00010200));
    EXPECT_EQ(status, korvane::KeyboardStatusInfo(123456, 87, 255));
    EXPECT_FALSE(log->containsPrefix(Level::info, "Finished, "));
}

TEST_F(RepositoryLoad, chunksThatFailToParseKeepTheEmptyBinding)
{
    // Every layer read is answered with a wrong count. Each of the 8 * 18 = 144 chunks logs one
    // error and keeps default bindings, and the load still completes.
    sim().keyboard(0).faults.wrongCountFor = 0x20;
    const auto config = repository.loadAll();
    for (const auto& [layer, raws] : config.keymap().layerMap()) {
        ASSERT_EQ(raws.size(), 108u);
        for (const auto& raw : raws)
            EXPECT_EQ(raw, korvane::BehaviorRaw()) << "layer " << layer;
    }
    EXPECT_EQ(log->messages(Level::error).size(), 144u);
}

TEST_F(RepositoryLoad, failuresCloseTheSessionAndSkipTheClosingLine)
{
    // exchanges is the number of requests recorded before the failure. With silentFrom = 0 the
    // first request goes unanswered, giving 1, and with silentFrom = 40 the count is 41. The
    // model-check cases record 0, because they fail before the handshake.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void(korvane::KorvaneConfigRepository&)> run;
        KeyboardErrorType type;
        std::string detail;
        std::size_t exchanges;
    };
    const Case cases[] = {
        {"silent keyboard", [] { sim().keyboard(0).faults.silentFrom = 0; }, [](auto& r) { r.loadAll(); },
            KeyboardErrorType::timeout, "no answer within 150 ms", 1},
        {"silent in the middle of a layer", [] { sim().keyboard(0).faults.silentFrom = 40; },
            [](auto& r) { r.loadAll(); }, KeyboardErrorType::timeout, "no answer within 150 ms", 41},
        {"read error", [] { sim().keyboard(0).faults.readErrorAt = 7; }, [](auto& r) { r.loadAll(); },
            KeyboardErrorType::hidException, "HID Exception: simulated read failure", 8},
        {"JIS configuration, US keyboard", [] {}, [](auto& r) { r.loadKeymap(1); }, KeyboardErrorType::deviceNotFound,
            "Unable to detect PID: 0xE6BA.", 0},
        {"unknown product code", [] {}, [](auto& r) { r.loadDeviceConfig(3); }, KeyboardErrorType::unknownKeyboardModel,
            "3", 0},
        {"keyboard unplugged while an answer is awaited", [] { sim().setReadHook([] { sim().unplug(0); }); },
            [](auto& r) { r.loadAll(); }, KeyboardErrorType::hidException, "HID Exception: Device disconnected", 1},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh US keyboard and an empty log, so faults and hooks from one
        // case do not reach the next.
        sim().reset({Model::us});
        log->clear();
        c.arrange();
        const auto started = std::chrono::steady_clock::now();
        const auto error = errorOf([&] { c.run(repository); });
        // A generous bound, not a figure of the machine's speed: a failure ends the load at once.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 20s) << c.name;
        EXPECT_EQ(error.type(), c.type) << c.name;
        EXPECT_EQ(error.detailText(), c.detail) << c.name;
        EXPECT_EQ(requests().size(), c.exchanges) << c.name;
        // After every failure the lock is released and no device handle stays open.
        EXPECT_TRUE(lockFree()) << c.name;
        EXPECT_EQ(sim().openHandles(), 0) << c.name;
        EXPECT_FALSE(log->containsPrefix(Level::info, "Finished, ")) << c.name;
    }
}

} // namespace
