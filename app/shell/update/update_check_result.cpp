/*
 * Derives from a check result whether any version is newer and which firmware entry is the
 * connected one.
 */
#include "shell/update/update_check_result.h"

#include <algorithm>

namespace korvane {

bool UpdateCheckResult::hasUpdate() const
{
    return tool.hasUpdate()
        || std::any_of(firmware.begin(), firmware.end(), [](const FirmwareUpdate& entry) { return entry.hasUpdate(); });
}

const FirmwareUpdate* UpdateCheckResult::connectedFirmware() const
{
    // The pointer points into `firmware`; it is null when no entry has a current version, as when
    // offline.
    for (const auto& entry : firmware)
        if (entry.current)
            return &entry;
    return nullptr;
}

} // namespace korvane
