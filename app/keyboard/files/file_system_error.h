#pragma once

#include <stdexcept>
#include <string>

namespace korvane {

// A file that could not be read, decoded or written: the platform's own failure, passed on as it is.
class FileSystemError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace korvane
