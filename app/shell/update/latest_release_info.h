#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

// The tool entry of the latest-version document (the macOS one is used).
struct ToolRelease {
    std::string version;
    std::int64_t build = 0;

    // version + "+" + build when the build is 1 or more, else the version alone.
    std::string versionString() const;
    bool operator==(const ToolRelease&) const = default;
};

// One firmware entry of the document, as published.
struct FirmwareRelease {
    std::string model;
    std::string displayName;
    std::string version;

    bool operator==(const FirmwareRelease&) const = default;
};

// What the latest-version document says once every field has passed its check.
struct LatestReleaseInfo {
    std::string downloadUrl;
    ToolRelease tool;
    std::vector<FirmwareRelease> firmware;

    bool operator==(const LatestReleaseInfo&) const = default;
};

} // namespace korvane
