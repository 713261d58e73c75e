#pragma once

#include "model/firmware_info.h"
#include "shell/update/latest_release_info.h"
#include "shell/update/update_check_result.h"

#include <string>

namespace korvane {

// What the update check needs to know of one online poll: whether the keyboard is connected, its
// product code with the model name of it ("KORVANE_US", "" for none) and the left unit's packed
// firmware version. The offline value is the default.
struct ConnectedKeyboard {
    bool isOnline = false;
    std::int64_t productCode = FirmwareInfo::unknownProductCode;
    std::int64_t appVersionLeft = FirmwareInfo::absentVersion;
    std::string modelName;

    bool operator==(const ConnectedKeyboard&) const = default;
};

// Compares the running tool (its version string, "1.4.0+12") and the connected keyboard with the
// published versions. A version that does not parse throws an UpdateCheckError of kind format.
UpdateCheckResult compareWithLatest(const LatestReleaseInfo& latest, const std::string& toolVersionString,
    const ConnectedKeyboard& keyboard);

} // namespace korvane
