#pragma once

#include <QString>

#include <string>

namespace korvane {

// The whole file as UTF-8 text; throws FileSystemError when it cannot be read or is not UTF-8.
std::string readUtf8File(const QString& path);

}  // namespace korvane
