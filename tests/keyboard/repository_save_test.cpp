/*
 * Checks the save operations of KorvaneConfigRepository on the simulated keyboard: the order of
 * writes, storage saving with busy polling, settings written last, and which parts each partial
 * save touches. Strict verification must reject bad input before any request. Storage that stays
 * busy must end in a warning, not an error. A write that fails midway must leave earlier writes in
 * place. Most tests start from edited(loadAll()) and clear the request and log records just before
 * the call under test.
 */
#include "repository_support.h"

namespace {

using namespace testlink;
using korvane::KeyboardErrorType;

class RepositorySave : public RepositoryTest { };

TEST_F(RepositorySave, saveAllThenLoadAllGivesTheWrittenConfiguration)
{
    const auto written = edited(repository.loadAll());
    // Makes sure edited really changed the loaded configuration, so the later equality is not met
    // trivially.
    ASSERT_NE(written, repository.loadAll());
    repository.saveAll(written);
    // One saveAll triggers exactly one save to storage on the keyboard.
    EXPECT_EQ(sim().keyboard(0).saves, 1);
    EXPECT_EQ(repository.loadAll(), written);
    // It was stored, not only held: it survives a power cycle.
    sim().keyboard(0).replug();
    EXPECT_EQ(repository.loadAll(), written);
    // The message operand is evaluated only when the check fails, so front() never runs on an
    // empty list.
    EXPECT_TRUE(sim().violations().empty()) << sim().violations().front();
}

TEST_F(RepositorySave, saveAllSendsLayersMacrosSaveWaitAndSettings)
{
    const auto written = edited(repository.loadAll());
    sim().keyboard(0).faults.busyPolls = 2;
    sim().clearLog();
    log->clear();
    repository.saveAll(written);

    std::vector<Request> expected = handshake();
    for (int layer = 0; layer < 8; ++layer)
        for (int offset = 0; offset < 108; offset += 6)
            expected.emplace_back(0x21, layer, offset, 6);
    for (int macro = 0; macro < 8; ++macro) {
        // Only macro 1 has steps, 3 of them from edited. Its config write carries count 3 and is
        // followed by one three-binding chunk, while every other macro gets a count of 0 and no
        // chunk write.
        expected.emplace_back(0x31, macro, macro == 1 ? 3 : 0, 0);
        if (macro == 1)
            expected.emplace_back(0x33, 1, 0, 3);
    }
    // The storage save comes after all keymap writes, then status is polled until it is no longer
    // busy. With busyPolls = 2 that takes three polls.
    expected.emplace_back(0x11, 0, 0, 0);
    for (int poll = 0; poll < 3; ++poll)
        expected.emplace_back(0x10, 0, 0, 0);
    // The device settings are written after the storage wait, and the settings status is read
    // last.
    expected.emplace_back(0x51, 0, 0, 0);
    expected.emplace_back(0xB0, 0, 0, 0);
    EXPECT_EQ(requests(), expected);

    const auto info = log->messages(Level::info);
    EXPECT_EQ(info.front(), "Save keyboard config all");
    EXPECT_TRUE(log->containsPrefix(Level::info, "Write keymap to HidKeyboardDevice("));
    EXPECT_TRUE(log->containsPrefix(Level::info, "Finished, and save to storage."));
    EXPECT_TRUE(log->containsPrefix(Level::info, "Setting is "));
    EXPECT_EQ(info.back().rfind("Finished, ", 0), 0u);
    const auto debug = log->messages(Level::debug);
    // Each poll logs exactly one line starting KeymapSettingsStatus(, so the count must equal the
    // three polls.
    EXPECT_EQ(std::count_if(debug.begin(), debug.end(), [](const std::string& m) { return m.rfind("KeymapSettingsStatus(", 0) == 0; }), 3)
        << "one status line per poll";
}

TEST_F(RepositorySave, partialWritesTouchOnlyTheirPart)
{
    const auto base = repository.loadAll();
    const auto written = edited(base);

    repository.saveKeymap(written);
    auto now = configOf(sim().keyboard(0));
    EXPECT_EQ(now.keymap(), written.keymap());
    EXPECT_EQ(now.deviceConfig(), base.deviceConfig());
    EXPECT_TRUE(log->containsPrefix(Level::info, "Save keymap"));

    sim().clearLog();
    // A device-only save sends just the handshake and one 0x51 write, with no storage save and no
    // status read.
    repository.saveDeviceConfig(written);
    now = configOf(sim().keyboard(0));
    EXPECT_EQ(now.deviceConfig(), written.deviceConfig());
    std::vector<Request> expected = handshake();
    expected.emplace_back(0x51, 0, 0, 0);
    EXPECT_EQ(requests(), expected);
    EXPECT_TRUE(log->containsPrefix(Level::info, "Save device config"));
}

TEST_F(RepositorySave, strictVerificationFailsBeforeAnyDeviceIsTouched)
{
    const auto base = repository.loadAll();
    std::vector<korvane::LayerMap::Entry> layers(base.keymap().layerMap().begin(), base.keymap().layerMap().end());
    // Layer 0 loses its last binding, which is enough to fail the binding-count check.
    layers[0].second.pop_back();
    const auto shortLayer = base.withKeymap(base.keymap().withLayerMap(korvane::LayerMap(layers)));
    // An idle time of 4999 lies one below the 5000 floor the error names.
    const auto lowIdle = base.withDeviceConfig(korvane::DeviceConfig(4999, 600000, true));
    const auto unknownModel = base.withFirmware(base.firmware().withProductCode(3));

    struct Case {
        const char* name;
        std::function<void()> save;
        KeyboardErrorType type;
        std::string detail;
    };
    const Case cases[] = {
        {"keymap with a short layer", [&] { repository.saveKeymap(shortLayer); }, KeyboardErrorType::keymapError,
            "layer(0) binding count error."},
        {"whole configuration with a short layer", [&] { repository.saveAll(shortLayer); },
            KeyboardErrorType::keymapError, "layer(0) binding count error."},
        {"whole configuration, idle time too low", [&] { repository.saveAll(lowIdle); },
            KeyboardErrorType::deviceConfigError, "idle time(4999) is less than 5000"},
        {"device settings, idle time too low", [&] { repository.saveDeviceConfig(lowIdle); },
            KeyboardErrorType::deviceConfigError, "idle time(4999) is less than 5000"},
        {"unknown model", [&] { repository.saveKeymap(unknownModel); }, KeyboardErrorType::unknownKeyboardModel, "3"},
    };
    for (const auto& c : cases) {
        sim().clearLog();
        const auto error = errorOf(c.save);
        EXPECT_EQ(error.type(), c.type) << c.name;
        EXPECT_EQ(error.detailText(), c.detail) << c.name;
        // Verification runs before the handshake, so no request is recorded and the lock stays
        // free.
        EXPECT_TRUE(requests().empty()) << c.name;
        EXPECT_TRUE(lockFree()) << c.name;
    }
}

TEST_F(RepositorySave, storageThatStaysBusyOnlyWarns)
{
    const auto written = edited(repository.loadAll());
    // 1000 busy answers outlast the 50 polling rounds, so the wait gives up after exactly 50
    // polls. It logs a warning and the save still finishes.
    sim().keyboard(0).faults.busyPolls = 1000;
    sim().clearLog();
    log->clear();
    EXPECT_NO_THROW(repository.saveKeymap(written));
    EXPECT_EQ(count(requests(), 0x10).size(), 50u);
    EXPECT_TRUE(log->containsPrefix(Level::warning, "Storage busy status timeout occurred."));
    EXPECT_EQ(log->messages(Level::info).back().rfind("Finished, ", 0), 0u);
}

TEST_F(RepositorySave, theStorageWaitPausesBetweenPolls)
{
    // With a 20 ms pause and two busy answers, three polls each follow a pause, so the save takes
    // at least 60 ms. Default StorageWait values are 100 ms and 50 rounds.
    korvane::KorvaneConfigRepository paced(service, korvane::StorageWait{20ms, 50});
    const auto written = edited(paced.loadAll());
    sim().keyboard(0).faults.busyPolls = 2;
    const auto started = std::chrono::steady_clock::now();
    paced.saveKeymap(written);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 60ms) << "three polls, each after a pause";
    EXPECT_EQ(korvane::StorageWait{}.pause, 100ms);
    EXPECT_EQ(korvane::StorageWait{}.rounds, 50);
}

TEST_F(RepositorySave, aWriteThatFailsHalfWayKeepsWhatWasSent)
{
    const auto written = edited(repository.loadAll());
    sim().clearLog();
    // The write fault is placed 3 + 5 requests past the keyboard's current request count, beyond
    // the handshake and the first layer chunks. Eight requests are recorded before the error.
    sim().keyboard(0).faults.writeErrorAt = sim().requestCount(0) + 3 + 5;
    const auto error = errorOf([&] { repository.saveAll(written); });
    EXPECT_EQ(error.type(), KeyboardErrorType::hidException);
    EXPECT_TRUE(lockFree());
    // Layer 0's first chunk went out, nothing was saved to storage and nothing is rolled back.
    EXPECT_EQ(sim().keyboard(0).keymap.layers[0][0].param1, 0x00070029u);
    EXPECT_EQ(sim().keyboard(0).saves, 0);
    EXPECT_EQ(requests().size(), 8u);
}

} // namespace
