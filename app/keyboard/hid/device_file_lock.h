#pragma once

#include <mutex>
#include <string>

namespace korvane {

// An exclusive lock on a file that every running copy of the program names alike, so that two
// copies never open the keyboard at once. The system drops it with its holder: a copy that
// dies leaves no stale lock, and the file itself stays in place.
class DeviceFileLock {
public:
    enum class Attempt { taken,
        heldElsewhere,
        unusable };

    static constexpr const char* fileName = "korvane-tool-device.lock";

    // The file in the user's runtime folder, or in a folder of the user's own under the
    // temporary folder when there is none; empty when neither can be trusted.
    static std::string defaultPath();
    // The same choice for the given runtime and temporary folders (either may be null).
    static std::string pathFor(const char* runtimeDir, const char* tempDir);

    explicit DeviceFileLock(std::string path);
    ~DeviceFileLock();
    DeviceFileLock(const DeviceFileLock&) = delete;
    DeviceFileLock& operator=(const DeviceFileLock&) = delete;

    // Never waits. An unusable file is reported in the log once.
    Attempt tryLock();
    void unlock();
    bool held() const;
    const std::string& path() const { return path_; }

private:
    void warnOnce(const std::string& reason);

    std::string path_;
    mutable std::mutex mutex_;
    int fd_ = -1;
    bool warned_ = false;
};

} // namespace korvane
