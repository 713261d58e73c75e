#pragma once

#include "shell/update/latest_release_info.h"

#include <string_view>

namespace korvane {

// Reads the latest-version document (UTF-8 JSON text). Every field is checked in the order the
// document's readers rely on; the first broken rule throws an UpdateCheckError of kind format
// with its message, a field of the wrong JSON kind one of kind type. Nothing in it is run.
LatestReleaseInfo parseLatestRelease(std::string_view text);

} // namespace korvane
