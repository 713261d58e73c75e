#pragma once

#include "state/device_config_editor.h"
#include "state/selected_value.h"

#include <cstdint>

namespace korvane {

class ProviderContainer;

// The edited device settings one by one, for the device settings page. Auto-disposed.
class IdleTimeMs : public SelectedValue<DeviceConfigEditor, std::int64_t> {
public:
    static constexpr const char* providerName = "idleTimeMsProvider";
    explicit IdleTimeMs(ProviderContainer& container);
};

class SleepTimeMs : public SelectedValue<DeviceConfigEditor, std::int64_t> {
public:
    static constexpr const char* providerName = "sleepTimeMsProvider";
    explicit SleepTimeMs(ProviderContainer& container);
};

class SleepEnabled : public SelectedValue<DeviceConfigEditor, bool> {
public:
    static constexpr const char* providerName = "sleepEnabledProvider";
    explicit SleepEnabled(ProviderContainer& container);
};

} // namespace korvane
