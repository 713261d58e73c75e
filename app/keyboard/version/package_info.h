#pragma once

#include <string>

namespace korvane {

// The platform's application information, read once at start.
struct PackageInfo {
    static constexpr const char* providerName = "packageInfoProvider";

    std::string appName;
    std::string version;
    std::string buildNumber;

    // From QCoreApplication (name, version, the "buildNumber" property); the build's own values
    // fill what the application object leaves empty.
    static PackageInfo fromApplication();

    std::string toString() const;
    bool operator==(const PackageInfo&) const = default;
};

} // namespace korvane
