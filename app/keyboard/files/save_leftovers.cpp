#include "keyboard/files/save_leftovers.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include "keyboard/files/file_descriptor.h"
#include "log/app_logger.h"

namespace korvane {

namespace {

constexpr char marker[] = ".korvane-save-";
constexpr qsizetype tagLength = 8;
constexpr qsizetype pidDigits = 10; // enough for any pid_t
constexpr qsizetype maxEntryBytes = 255;

// "." + the target's name (cut to fit) + the marker.
QByteArray namePrefix(const QString& targetName)
{
    constexpr qsizetype room = maxEntryBytes - 1 - (sizeof marker - 1) - pidDigits - 1 - tagLength;
    QString name = targetName;
    QByteArray encoded = QFile::encodeName(name);
    while (encoded.size() > room && !name.isEmpty()) {
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
        encoded = QFile::encodeName(name);
    }
    return "." + encoded + marker;
}

bool isTagCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// Whether the process may still be running; a process of another user counts too.
bool processRuns(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether a regular file of this user, `seen` beside the target, is a leftover no one writes any
// more; `held`, opened on it, keeps the lock that tells so until the file is gone. The lock is
// taken on a descriptor of its own, so a save that still writes the file, in this process or in
// any other, refuses it.
bool nobodyWrites(int folder, const char* entry, const struct stat& seen, const FileDescriptor& held)
{
    struct stat opened { };
    if (held.fd < 0 || ::fstat(held.fd, &opened) != 0 || !sameFile(opened, seen) || ::flock(held.fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    // Still the very file that was looked at: nothing has put another in its place since.
    struct stat now { };
    return ::fstatat(folder, entry, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, seen);
}

} // namespace

QByteArray saveTemporaryName(const QString& targetName, pid_t writer, const QByteArray& tag)
{
    return namePrefix(targetName) + QByteArray::number(writer) + "-" + tag;
}

std::optional<pid_t> saveTemporaryWriter(const QByteArray& entryName, const QString& targetName)
{
    const QByteArray prefix = namePrefix(targetName);
    if (!entryName.startsWith(prefix))
        return std::nullopt;
    const QByteArray rest = entryName.mid(prefix.size());
    const qsizetype dash = rest.indexOf('-');
    if (dash < 1 || dash > pidDigits || rest[0] == '0' || rest.size() - dash - 1 != tagLength)
        return std::nullopt;
    long long pid = 0;
    for (qsizetype i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9')
            return std::nullopt;
        pid = pid * 10 + (rest[i] - '0');
    }
    for (qsizetype i = dash + 1; i < rest.size(); ++i)
        if (!isTagCharacter(rest[i]))
            return std::nullopt;
    if (pid > INT_MAX)
        return std::nullopt;
    return static_cast<pid_t>(pid);
}

void removeSaveLeftovers(const QString& path)
{
    const QFileInfo target(path);
    const QString targetName = target.fileName();
    const FileDescriptor folder(::open(QFile::encodeName(target.absolutePath()).constData(),
        O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        return; // The save itself reports a folder it cannot use.
    // Not inherited by a program another thread starts meanwhile, as no descriptor of this program is.
    const int listed = ::fcntl(folder.fd, F_DUPFD_CLOEXEC, 0);
    std::unique_ptr<DIR, int (*)(DIR*)> entries(listed >= 0 ? ::fdopendir(listed) : nullptr, &::closedir);
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::optional<pid_t> writer = saveTemporaryWriter(QByteArray(entry->d_name), targetName);
        if (!writer || processRuns(*writer))
            continue;
        struct stat seen { };
        if (::fstatat(folder.fd, entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid())
            continue;
        const FileDescriptor held(
            ::openat(folder.fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!nobodyWrites(folder.fd, entry->d_name, seen, held))
            continue;
        const std::string leftover = (target.absolutePath() + "/" + QFile::decodeName(entry->d_name)).toStdString();
        const int removed = ::unlinkat(folder.fd, entry->d_name, 0);
        const int error = errno;
        if (removed == 0)
            appLogger().info("Removed the leftover of an interrupted save: " + leftover);
        else
            appLogger().warning("Cannot remove the leftover of an interrupted save: " + leftover, std::strerror(error));
    }
}

} // namespace korvane
