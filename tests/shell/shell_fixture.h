#pragma once

#include "log/app_logger.h"
#include "shell/settings/system_accent_color.h"
#include "shell/window/window_manager.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"

#include <mutex>
#include <string>
#include <vector>

namespace shelltest {

// Records every event it is given, at every level.
class RecordingLogger final : public korvane::AppLogger {
public:
    bool enabled(Level) const override { return true; }
    void log(Level level, std::string_view message, Text, Text) override
    {
        std::lock_guard lock(mutex_);
        events.emplace_back(level, std::string(message));
    }
    bool has(Level level, const std::string& message) const
    {
        std::lock_guard lock(mutex_);
        for (const auto& [l, m] : events)
            if (l == level && m == message)
                return true;
        return false;
    }
    std::vector<std::pair<Level, std::string>> events;

private:
    mutable std::mutex mutex_;
};

// A window manager that remembers what it was asked, in order.
class FakeWindowManager final : public korvane::WindowManager {
public:
    void show() override
    {
        calls.push_back("show");
        WindowManager::show();
    }
    void focus() override { calls.push_back("focus"); }
    void setPreventClose(bool prevent) override
    {
        calls.push_back(prevent ? "preventClose" : "allowClose");
        WindowManager::setPreventClose(prevent);
    }
    void destroy(std::function<void()> done) override
    {
        calls.push_back("destroy");
        WindowManager::destroy(std::move(done));
    }
    std::vector<std::string> calls;
};

// The overrides every shell test needs: an in-memory store, a fixed accent, a fake window.
inline korvane::ProviderOverrides shellOverrides(std::shared_ptr<FakeWindowManager> window,
                                                 std::shared_ptr<korvane::InMemoryPreferenceStore> store = nullptr)
{
    korvane::ProviderOverrides overrides;
    overrides.value<korvane::PreferenceStore>(store ? store : std::make_shared<korvane::InMemoryPreferenceStore>());
    overrides.value<korvane::SystemAccentColor>(std::make_shared<korvane::SystemAccentColor>());
    overrides.value<korvane::WindowManager>(std::move(window));
    return overrides;
}

} // namespace shelltest
