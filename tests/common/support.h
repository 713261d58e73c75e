#pragma once

#include <string>

namespace testsupport {

// Root of the source tree, for tests that read shipped data files.
std::string sourceDir();

} // namespace testsupport
