/*
 * Reads the editors from the container on demand. It merges their edits for an operation and
 * resets them from the loaded configuration. Every reset goes through one guard that logs ordinary
 * failures and rethrows logic errors.
 */
#include "state/editor_service.h"

#include "log/app_logger.h"
#include "model/edit/keymap_merge.h"
#include "state/device_config_editor.h"
#include "state/layers_editor.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"

#include <stdexcept>

namespace korvane {

namespace {

template <class Reset>
void guardedReset(Reset reset, const char* success, const char* failure)
{
    // Logic errors are the caller's fault and must surface; anything the editors report is logged.
    try {
        reset();
        appLogger().debug(success);
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::exception& error) {
        // The failure prefix ends with a colon and a space, so what() follows it directly.
        appLogger().warning(std::string(failure) + error.what());
    }
}

} // namespace

EditorService::EditorService(ProviderContainer& container)
    : container_(container)
{
}

Keymap EditorService::mergeKeymap() const
{
    appLogger().info("Merging edit keymap");
    return korvane::mergeKeymap(container_.read<LayersEditor>().state(), container_.read<MacrosEditor>().state());
}

DeviceConfig EditorService::mergeDeviceConfig() const
{
    appLogger().info("Merging edit device config");
    // Returns the edited copy as it is; device settings need no merge.
    return container_.read<DeviceConfigEditor>().state().edit();
}

void EditorService::resetAllEditors()
{
    guardedReset(
        [this] {
            // Order matters on failure: a throw from the layers editor leaves the macros and
            // device editors unreset.
            container_.read<LayersEditor>().resetFromConfig();
            container_.read<MacrosEditor>().resetFromConfig();
            container_.read<DeviceConfigEditor>().resetFromConfig();
        },
        "All editors reset from config successfully", "Failed to reset all editors from config: ");
}

void EditorService::resetKeymapEditors()
{
    guardedReset(
        [this] {
            container_.read<LayersEditor>().resetFromConfig();
            container_.read<MacrosEditor>().resetFromConfig();
        },
        "Keymap editors reset from config successfully", "Failed to reset keymap editors from config: ");
}

void EditorService::resetDeviceConfigEditor()
{
    guardedReset([this] { container_.read<DeviceConfigEditor>().resetFromConfig(); },
        "DeviceConfig editor reset from config successfully",
        "Failed to reset deviceConfig editor from config: ");
}

} // namespace korvane
