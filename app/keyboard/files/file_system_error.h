#pragma once

#include <QString>

#include <cstring>
#include <stdexcept>
#include <string>

namespace korvane {

// A file that could not be read, decoded or written: the platform's own failure, passed on as it is.
class FileSystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's text for an errno value.
inline QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace korvane
