#pragma once

#include "model/edit/device_config_edit_state.h"
#include "state/notifier.h"

#include <cstdint>

namespace korvane {

class KorvaneConfigNotifier;
class ProviderContainer;

// Edits the device settings of the loaded configuration; starts at the factory settings.
class DeviceConfigEditor : public StateNotifier<DeviceConfigEditState> {
public:
    static constexpr const char* providerName = "deviceConfigEditorProvider";

    explicit DeviceConfigEditor(ProviderContainer& container);

    // Takes the loaded configuration's settings as both copies. Called by the editor service only.
    void resetFromConfig();
    void discard();
    // Milliseconds; outside the allowed range fails (std::invalid_argument) and changes nothing.
    void setIdleTime(std::int64_t ms);
    void setSleepTime(std::int64_t ms);
    void setSleepEnabled(bool enabled);

private:
    KorvaneConfigNotifier& config_;
};

} // namespace korvane
