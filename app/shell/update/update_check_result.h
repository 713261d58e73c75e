#pragma once

#include "keyboard/version/parsed_version.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The tool's running version against the latest published one.
struct ToolUpdate {
    ParsedVersion current;
    ParsedVersion latest;
    std::string downloadUrl;

    bool hasUpdate() const { return latest > current; }
};

// One published firmware; `current` only on the entry of the connected keyboard's model.
struct FirmwareUpdate {
    std::string displayName;
    std::optional<ParsedVersion> current;
    ParsedVersion latest;
    std::string downloadUrl;

    bool hasUpdate() const { return current && latest > *current; }
};

struct UpdateCheckResult {
    ToolUpdate tool;
    std::vector<FirmwareUpdate> firmware;

    bool hasUpdate() const;
    // The first firmware entry that carries a current version: the connected model's.
    const FirmwareUpdate* connectedFirmware() const;
};

} // namespace korvane
