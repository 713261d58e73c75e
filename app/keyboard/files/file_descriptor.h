#pragma once

#include <unistd.h>

namespace korvane {

// Closes the descriptor on every way out.
struct FileDescriptor {
    int fd = -1;
    explicit FileDescriptor(int opened)
        : fd(opened)
    {
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(-1); }
    void reset(int opened)
    {
        if (fd >= 0)
            ::close(fd);
        fd = opened;
    }
};

} // namespace korvane
