/*
 * Edits the device settings through immutable DeviceConfigEditState values. Each setter builds the
 * next state from the current one and only then publishes it through setState.
 */
#include "state/device_config_editor.h"

#include "log/app_logger.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"

namespace korvane {

DeviceConfigEditor::DeviceConfigEditor(ProviderContainer& container)
    : config_(container.read<KorvaneConfigNotifier>())
{
}

void DeviceConfigEditor::resetFromConfig()
{
    const auto& config = config_.state();
    // No configuration loaded yet: falls back to a default-constructed state instead of failing.
    if (!config) {
        appLogger().warning("Config is null, initializing with empty device config state");
        setState(DeviceConfigEditState());
        return;
    }
    setState(DeviceConfigEditState::fromBase(config->deviceConfig()));
}

void DeviceConfigEditor::discard()
{
    setState(state().discarded());
}

void DeviceConfigEditor::setIdleTime(std::int64_t ms)
{
    // If withIdleTime throws, neither the log line nor setState runs, so the state stays as it
    // was.
    auto next = state().withIdleTime(ms);
    appLogger().info("Set idle time to " + std::to_string(ms) + " msec");
    setState(std::move(next));
}

void DeviceConfigEditor::setSleepTime(std::int64_t ms)
{
    // Same order as setIdleTime: a rejected value leaves the state and the log untouched.
    auto next = state().withSleepTime(ms);
    appLogger().info("Set sleep time to " + std::to_string(ms) + " msec");
    setState(std::move(next));
}

void DeviceConfigEditor::setSleepEnabled(bool enabled)
{
    setState(state().withSleepEnabled(enabled));
}

} // namespace korvane
