/*
 * Declares three providers, each exposing one edited device setting as its own value, so a page
 * can watch a single field.
 */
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
    static constexpr bool autoDispose = true;
    explicit IdleTimeMs(ProviderContainer& container);
};

// Same editor as IdleTimeMs; only the selected field differs.
class SleepTimeMs : public SelectedValue<DeviceConfigEditor, std::int64_t> {
public:
    static constexpr const char* providerName = "sleepTimeMsProvider";
    static constexpr bool autoDispose = true;
    explicit SleepTimeMs(ProviderContainer& container);
};

// Selects the sleep switch, so its value type is bool rather than int64_t.
class SleepEnabled : public SelectedValue<DeviceConfigEditor, bool> {
public:
    static constexpr const char* providerName = "sleepEnabledProvider";
    static constexpr bool autoDispose = true;
    explicit SleepEnabled(ProviderContainer& container);
};

} // namespace korvane
