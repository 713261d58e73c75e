/*
 * Shared fixture for tests that drive the simulated keyboard through a real HidKeyboardService.
 * SetUp fills the keyboard model list, resets the simulator to one US keyboard, shortens the
 * process lock's time-out and captures the log; TearDown restores the default time-out and checks
 * that no device handle is open and nobody holds the lock. The helpers turn a raised
 * KeyboardError, the simulator's recorded requests and a simulated keyboard's contents into values
 * that tests compare directly.
 */
#pragma once

#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/hid/mutex.h"
#include "model/keyboard_error.h"
#include "model/korvane_config.h"
#include "model/profile/keyboard_model.h"
#include "simulator.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace testlink {

using namespace std::chrono_literals;

// The simulated bus with one US keyboard, short deadlines and the lock's time-out shortened.
class LinkTest : public ::testing::Test {
protected:
    using Level = korvane::AppLogger::Level;
    using Model = keyboard_sim::Model;

    void SetUp() override
    {
        korvane::keyboardModelList().fill();
        sim().reset({Model::us});
        // The process lock is shared by the whole test binary, so this change is undone in
        // TearDown; with it a test that meets a held lock fails after 150 ms instead of the
        // default.
        korvane::Mutex::process().setTimeout(lockTimeout);
        log = &testsupport::LogCapture::install();
    }

    void TearDown() override
    {
        korvane::Mutex::process().setTimeout(korvane::Mutex::defaultTimeout);
        // Checked after every test, these catch a handle or permit left behind by the code under
        // test, which would otherwise spill into the next test.
        EXPECT_EQ(sim().openHandles(), 0) << "a device handle was left open";
        EXPECT_TRUE(lockFree()) << "the device lock is still held";
    }

    static keyboard_sim::Simulator& sim() { return keyboard_sim::Simulator::instance(); }
    // queueLength counts holder and waiters alike, so zero means nobody holds or waits for the
    // lock.
    static bool lockFree() { return korvane::Mutex::process().queueLength() == 0; }

    // The KeyboardError that f raises; fails the test when it raises none.
    static korvane::KeyboardError errorOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const korvane::KeyboardError& e) {
            return e;
        }
        // When f returns normally the test is marked failed but goes on with a fatal placeholder
        // error, so callers need no separate check.
        ADD_FAILURE() << "no KeyboardError raised";
        return korvane::KeyboardError(korvane::KeyboardErrorType::fatal, "none raised");
    }

    // Command, byte 1, byte 2 and byte 3 of every request the keyboard received.
    using Request = std::tuple<int, int, int, int>;
    static std::vector<Request> requests()
    {
        std::vector<Request> out;
        for (const auto& e : sim().exchanges())
            out.emplace_back(e.request[0], e.request[1], e.request[2], e.request[3]);
        return out;
    }
    // The expected opening requests: command 0x01, then command 0x02 twice, with byte 1 at 0 and
    // then at 1.
    static std::vector<Request> handshake() { return {{0x01, 0, 0, 0}, {0x02, 0, 0, 0}, {0x02, 1, 0, 0}}; }

    static constexpr std::chrono::milliseconds lockTimeout = 150ms;
    // A member, so it is built with the fixture before SetUp runs, with both HidTiming values at
    // 150 ms.
    korvane::HidKeyboardService service{korvane::HidTiming{150ms, 150ms}};
    testsupport::LogCapture* log = nullptr;
};

// The configuration a simulated keyboard holds, in the application's records.
inline korvane::KorvaneConfig configOf(const keyboard_sim::SimKeyboard& k)
{
    using namespace korvane;
    auto raw = [](const keyboard_sim::Binding& b) { return BehaviorRaw(b.id, b.reserved, b.param1, b.param2); };
    std::vector<LayerMap::Entry> layers;
    // Every binding of every layer is copied, in order, with the layer index as its key.
    for (int l = 0; l < keyboard_sim::layerCount; ++l) {
        std::vector<BehaviorRaw> raws;
        for (const auto& b : k.keymap.layers[l])
            raws.push_back(raw(b));
        layers.emplace_back(l, raws);
    }
    std::vector<MacroMap::Entry> macros;
    for (int m = 0; m < keyboard_sim::macroCount; ++m) {
        const auto& macro = k.keymap.macros[m];
        std::vector<BehaviorRaw> steps;
        // Only the first count steps belong to the macro; any further entries in the simulated
        // array are left out.
        for (int i = 0; i < macro.count; ++i)
            steps.push_back(raw(macro.steps[i]));
        macros.emplace_back(m, MacroInfo(MacroConfig(macro.count, macro.tapMs, macro.waitMs), steps));
    }
    return KorvaneConfig(FirmwareInfo(k.productCode(), k.appVersionLeft, k.appVersionRight),
        Keymap(LayerMap(layers), MacroMap(macros)),
        DeviceConfig(k.settings.idleMs, k.settings.sleepMs, k.settings.sleepOn));
}

} // namespace testlink
