#pragma once

#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/hid/mutex.h"
#include "log/app_logger.h"
#include "model/keyboard_error.h"
#include "model/korvane_config.h"
#include "model/profile/keyboard_model.h"
#include "simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace testlink {

using namespace std::chrono_literals;

// Every line logged while a test runs, with its level.
class LinkLogCapture final : public korvane::AppLogger {
public:
    static LinkLogCapture& install()
    {
        static LinkLogCapture capture;
        korvane::replaceAppLogger(capture);
        capture.clear();
        return capture;
    }

    bool enabled(Level) const override { return true; }
    void log(Level level, std::string_view message, Text, Text) override
    {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(level, std::string(message));
    }

    std::vector<std::pair<Level, std::string>> lines() const
    {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Messages at this level, in order.
    std::vector<std::string> at(Level level) const
    {
        std::vector<std::string> out;
        for (const auto& [l, m] : lines())
            if (l == level)
                out.push_back(m);
        return out;
    }
    bool contains(Level level, const std::string& prefix) const
    {
        const auto messages = at(level);
        return std::any_of(messages.begin(), messages.end(), [&](const std::string& m) { return m.rfind(prefix, 0) == 0; });
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Level, std::string>> lines_;
};

// The simulated bus with one US keyboard, short deadlines and the lock's time-out shortened.
class LinkTest : public ::testing::Test {
protected:
    using Level = korvane::AppLogger::Level;
    using Model = keyboard_sim::Model;

    void SetUp() override
    {
        korvane::keyboardModelList().fill();
        sim().reset({Model::us});
        korvane::Mutex::process().setTimeout(lockTimeout);
        log = &LinkLogCapture::install();
    }

    void TearDown() override
    {
        korvane::Mutex::process().setTimeout(korvane::Mutex::defaultTimeout);
        EXPECT_EQ(sim().openHandles(), 0) << "a device handle was left open";
        EXPECT_TRUE(lockFree()) << "the device lock is still held";
    }

    static keyboard_sim::Simulator& sim() { return keyboard_sim::Simulator::instance(); }
    static bool lockFree() { return korvane::Mutex::process().queueLength() == 0; }

    // The KeyboardError that f raises; fails the test when it raises none.
    static korvane::KeyboardError errorOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const korvane::KeyboardError& e) {
            return e;
        }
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
    static std::vector<Request> handshake() { return {{0x01, 0, 0, 0}, {0x02, 0, 0, 0}, {0x02, 1, 0, 0}}; }

    static constexpr std::chrono::milliseconds lockTimeout = 150ms;
    korvane::HidKeyboardService service{korvane::HidTiming{150ms, 150ms}};
    LinkLogCapture* log = nullptr;
};

// The configuration a simulated keyboard holds, in the application's records.
inline korvane::KorvaneConfig configOf(const keyboard_sim::SimKeyboard& k)
{
    using namespace korvane;
    auto raw = [](const keyboard_sim::Binding& b) { return BehaviorRaw(b.id, b.reserved, b.param1, b.param2); };
    std::vector<LayerMap::Entry> layers;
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
        for (int i = 0; i < macro.count; ++i)
            steps.push_back(raw(macro.steps[i]));
        macros.emplace_back(m, MacroInfo(MacroConfig(macro.count, macro.tapMs, macro.waitMs), steps));
    }
    return KorvaneConfig(FirmwareInfo(k.productCode(), k.appVersionLeft, k.appVersionRight),
        Keymap(LayerMap(layers), MacroMap(macros)),
        DeviceConfig(k.settings.idleMs, k.settings.sleepMs, k.settings.sleepOn));
}

} // namespace testlink
