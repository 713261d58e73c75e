#pragma once

#include <string>

namespace korvane {

// Why a library file must not be handed to the dynamic loader, or an empty text when it may be.
// The loader maps each loadable segment from where the file's own headers place it; a copy cut
// short is mapped past its end, and the first touch of a page there ends the process (SIGBUS)
// before the loader can say anything. The text names the file: "<path> is damaged: ...".
// The file is checked by its path and then loaded by it: a file put in its place in between goes
// unchecked. Loading the checked descriptor (/proc/self/fd/N) would close that gap, but the loader
// would then know the library by that name, which App uses to find its network module beside
// itself and which the log's stack traces show.
std::string libraryFileProblem(const std::string& path);

} // namespace korvane
