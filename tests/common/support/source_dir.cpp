/*
 * Gives KORVANE_SOURCE_DIR's path, or "." when it is unset.
 */
#include "support.h"

#include <cstdlib>

namespace testsupport {

std::string sourceDir()
{
    const char* dir = std::getenv("KORVANE_SOURCE_DIR");
    return dir ? dir : ".";
}

} // namespace testsupport
