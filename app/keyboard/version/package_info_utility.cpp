/*
 * Wraps one PackageInfo, read from the provider container or given directly, and derives the
 * display string and the packed number from it.
 */
#include "keyboard/version/package_info_utility.h"

#include <utility>

#include "keyboard/version/tool_version_number.h"
#include "state/provider_container.h"

namespace korvane {

PackageInfoUtility::PackageInfoUtility(ProviderContainer& container)
    : PackageInfoUtility(container.read<PackageInfo>())
{
}

PackageInfoUtility::PackageInfoUtility(PackageInfo info)
    : info_(std::move(info))
{
}

std::string PackageInfoUtility::versionString() const
{
    return info_.buildNumber.empty() ? info_.version : info_.version + "+" + info_.buildNumber;
}

std::int64_t PackageInfoUtility::versionNumber() const
{
    // "1.2.3" gives 66051 (0x010203), while "1.2" or "1.2.300" give 0.
    return toolVersionNumber(info_.version).value_or(0);
}

} // namespace korvane
