/*
 * Builds settings files the store cannot use, for tests: one it may not read, one it may not
 * write, or one whose folder it may not write into. The constructor keeps in unavailable_ why the
 * set-up failed, empty when it worked, and the destructor gives the folder back owner read, write
 * and execute.
 */
#include "support/blocked_settings_file.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <initializer_list>

namespace testsupport {

namespace {

bool readable(const QString& path)
{
    // O_NONBLOCK keeps a FIFO from holding up the open; only whether the open succeeds counts.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

std::string write(const QString& path, const QByteArray& entry, QFile::Permissions permissions)
{
    QFile file(path);
    // Opening, writing every byte and setting the permissions must all succeed.
    if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() || !file.setPermissions(permissions))
        return "cannot make " + path.toStdString();
    return {};
}

// Replaces `path` by a link to the first of `targets` this process may read (or may not) and may
// not write. Nothing is read from them, and they are never opened for writing.
std::string linkToKernelSetting(const QString& path, bool mayRead, std::initializer_list<const char*> targets)
{
    for (const char* target : targets) {
        // With mayRead false, the first existing target this process cannot open for reading is
        // taken.
        if (QFileInfo::exists(target) && readable(target) == mayRead && (!mayRead || !writable(target))) {
            // The file just written is removed first, since a link cannot be made over an existing
            // file.
            QFile::remove(path);
            return QFile::link(target, path) ? std::string() : "cannot link " + path.toStdString();
        }
    }
    return "no kernel setting this process may not " + std::string(mayRead ? "write" : "read");
}

std::string make(BlockedSettingsFile::Kind kind, const QString& path, const QByteArray& entry)
{
    using Kind = BlockedSettingsFile::Kind;
    switch (kind) {
    // The entry goes into an owner-write-only file, and the path then becomes a link to an
    // unreadable kernel setting.
    case Kind::unreadable:
        if (auto failed = write(path, entry, QFile::WriteOwner); !failed.empty() || !readable(path))
            return failed;
        return linkToKernelSetting(path, false, {"/proc/sys/vm/compact_memory", "/proc/sys/vm/drop_caches"});
    // The entry goes into an owner-read-only file, and the path then becomes a link to a readable
    // kernel setting this process cannot write.
    case Kind::unwritable:
        if (auto failed = write(path, entry, QFile::ReadOwner); !failed.empty() || !writable(path))
            return failed;
        return linkToKernelSetting(path, true, {"/proc/sys/kernel/ostype", "/proc/sys/kernel/osrelease"});
    case Kind::readOnlyFolder:
        break;
    }
    // The file itself stays readable and writable; only its folder loses write permission (mode
    // 0500).
    const QString folder = QFileInfo(path).absolutePath();
    if (auto failed = write(path, entry, QFile::ReadOwner | QFile::WriteOwner); !failed.empty())
        return failed;
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner))
        return "cannot make " + folder.toStdString() + " read-only";
    return writable(folder) ? "a folder of mode 0500 is writable all the same (root)" : std::string();
}

} // namespace

BlockedSettingsFile::BlockedSettingsFile(Kind kind, const QString& path, const QByteArray& entry)
    : folder_(QFileInfo(path).absolutePath())
    , unavailable_(make(kind, path, entry))
{
}

BlockedSettingsFile::~BlockedSettingsFile()
{
    // Runs for every kind, not only readOnlyFolder.
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace testsupport
