/*
 * Formats a tool release, e.g. version "1.2.0" with build 3 gives "1.2.0+3".
 */
#include "shell/update/latest_release_info.h"

namespace korvane {

std::string ToolRelease::versionString() const
{
    return build >= 1 ? version + "+" + std::to_string(build) : version;
}

} // namespace korvane
