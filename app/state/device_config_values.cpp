/*
 * Each provider selects one field of the editor's edited copy, edit(), not the loaded base,
 * through a SelectedValue over the DeviceConfigEditor read from the container.
 */
#include "state/device_config_values.h"

#include "state/provider_container.h"

namespace korvane {

IdleTimeMs::IdleTimeMs(ProviderContainer& container)
    : SelectedValue(container.read<DeviceConfigEditor>(), [](const DeviceConfigEditor& e) { return e.state().edit().idleTime(); })
{
}

SleepTimeMs::SleepTimeMs(ProviderContainer& container)
    : SelectedValue(container.read<DeviceConfigEditor>(), [](const DeviceConfigEditor& e) { return e.state().edit().sleepTime(); })
{
}

SleepEnabled::SleepEnabled(ProviderContainer& container)
    : SelectedValue(container.read<DeviceConfigEditor>(), [](const DeviceConfigEditor& e) { return e.state().edit().sleepEnabled(); })
{
}

} // namespace korvane
