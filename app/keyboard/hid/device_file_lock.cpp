#include "keyboard/hid/device_file_lock.h"

#include "log/app_logger.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace korvane {

namespace {

bool absolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

// Only this user may enter it: ours, and no access for group or others. A folder put in our
// name's place under the shared temporary folder by someone else fails this.
bool privateFolder(const std::string& dir, bool followLink)
{
    struct stat st { };
    if ((followLink ? ::stat(dir.c_str(), &st) : ::lstat(dir.c_str(), &st)) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string errnoText(int error)
{
    return std::generic_category().message(error);
}

} // namespace

std::string DeviceFileLock::defaultPath()
{
    return pathFor(std::getenv("XDG_RUNTIME_DIR"), std::getenv("TMPDIR"));
}

std::string DeviceFileLock::pathFor(const char* runtimeDir, const char* tempDir)
{
    if (absolute(runtimeDir) && privateFolder(runtimeDir, true))
        return withoutTrailingSlashes(runtimeDir) + "/" + fileName;
    const std::string base = absolute(tempDir) ? withoutTrailingSlashes(tempDir) : "/tmp";
    const std::string dir = base + "/korvane-tool-" + std::to_string(::geteuid());
    // An existing folder is fine when it passes the check below.
    ::mkdir(dir.c_str(), 0700);
    if (!privateFolder(dir, false))
        return {};
    return dir + "/" + fileName;
}

DeviceFileLock::DeviceFileLock(std::string path)
    : path_(std::move(path))
{
}

DeviceFileLock::~DeviceFileLock()
{
    unlock();
}

DeviceFileLock::Attempt DeviceFileLock::tryLock()
{
    std::lock_guard lock(mutex_);
    if (fd_ >= 0)
        return Attempt::taken;
    if (path_.empty()) {
        warnOnce("there is no private folder for it");
        return Attempt::unusable;
    }
    // Never truncated or written: only its lock matters. Non-blocking, so a FIFO in its place
    // cannot hold the open.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        warnOnce(path_ + ": " + errnoText(errno));
        return Attempt::unusable;
    }
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        warnOnce(path_ + " is not a regular file");
        return Attempt::unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR)
            return Attempt::heldElsewhere;
        warnOnce(path_ + ": " + errnoText(error));
        return Attempt::unusable;
    }
    fd_ = fd;
    return Attempt::taken;
}

void DeviceFileLock::unlock()
{
    std::lock_guard lock(mutex_);
    if (fd_ < 0)
        return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

bool DeviceFileLock::held() const
{
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

void DeviceFileLock::warnOnce(const std::string& reason)
{
    if (std::exchange(warned_, true))
        return;
    appLogger().warning("The device lock file can not be used, so another running copy of the program is not kept "
                        "off the keyboard: "
        + reason);
}

} // namespace korvane
