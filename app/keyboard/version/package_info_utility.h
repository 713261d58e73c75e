#pragma once

#include <cstdint>
#include <string>

#include "keyboard/version/package_info.h"

namespace korvane {

class ProviderContainer;

// The tool's own version as the rest of the application reads it.
class PackageInfoUtility {
public:
    static constexpr const char* providerName = "packageInfoUtilityProvider";

    // Over packageInfoProvider, which start-up passes in as an override.
    explicit PackageInfoUtility(ProviderContainer& container);
    explicit PackageInfoUtility(PackageInfo info);

    const PackageInfo& packageInfo() const { return info_; }
    const std::string& version() const { return info_.version; }
    // version + "+" + build number; the version alone when there is no build number.
    std::string versionString() const;
    // The packed number of the version (without the build number); 0 when it does not parse.
    std::int64_t versionNumber() const;

private:
    PackageInfo info_;
};

} // namespace korvane
