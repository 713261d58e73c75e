#include "keyboard/files/atomic_file_writer.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "keyboard/files/file_descriptor.h"
#include "keyboard/files/file_system_error.h"
#include "keyboard/files/save_leftovers.h"

namespace korvane {

namespace {

constexpr qint64 chunkSize = 16 * 1024;
constexpr int maxLinkDepth = 128;
constexpr int maxNameAttempts = 100;

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw FileSystemError(("Cannot write file " + path + ": " + reason).toStdString());
}

// A write that stopped short sets no reason of Qt's ("Unknown error"); the disk being full is then
// the likely one, and is said only when the disk confirms it.
QString writeFailure(const QFile& file, const QString& path, qint64 written, qint64 total)
{
    const QString reason = file.errorString();
    if (reason != QFile().errorString())
        return reason;
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() < total - written)
        return systemReason(ENOSPC);
    return QString("only %1 of %2 bytes were written").arg(written).arg(total);
}

// The file a chosen link leads to, which need not exist yet; a loop of links is the chosen path.
QString followLinks(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < maxLinkDepth && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? QFileInfo(path).absoluteFilePath() : file.absoluteFilePath();
}

QByteArray randomTag()
{
    static constexpr char characters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray tag;
    for (int i = 0; i < 8; ++i)
        tag += characters[QRandomGenerator::system()->bounded(int(sizeof characters - 1))];
    return tag;
}

// A new file of a name no other file has; never one that was there before.
int createUnderNewName(int folder, const QString& targetName, QByteArray& name)
{
    for (int attempt = 0; attempt < maxNameAttempts; ++attempt) {
        name = saveTemporaryName(targetName, ::getpid(), randomTag());
        const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The save's temporary file beside the target: locked from its making until it is renamed or
// removed, so that no clean-up of another save takes it. Removed unless it was renamed.
class TemporaryFile {
public:
    TemporaryFile(int folder, const QString& targetName, const QString& path)
        : folder_(folder)
    {
        // Between the making and the lock, a clean-up that cannot see this process (another process
        // namespace) may take the file: then it holds the lock or has removed it, and a new name is tried.
        for (int attempt = 0; attempt < maxNameAttempts; ++attempt) {
            file_.reset(createUnderNewName(folder, targetName, name_));
            if (file_.fd < 0)
                fail(path, systemReason(errno));
            const bool locked = ::flock(file_.fd, LOCK_EX | LOCK_NB) == 0;
            // Where the file system has no locks, this process running is what keeps the file.
            if ((locked || errno != EWOULDBLOCK) && stillNamed())
                return;
        }
        fail(path, systemReason(EEXIST));
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile()
    {
        if (!renamed_ && file_.fd >= 0 && stillNamed())
            ::unlinkat(folder_, name_.constData(), 0);
    }

    // Whether the file's name still leads to this very file.
    bool stillNamed() const
    {
        struct stat mine { };
        struct stat there { };
        return ::fstat(file_.fd, &mine) == 0 && ::fstatat(folder_, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
    }

    int fd() const { return file_.fd; }
    const QByteArray& name() const { return name_; }

    void renameTo(const QByteArray& target, const QString& path)
    {
        if (::renameat(folder_, name_.constData(), folder_, target.constData()) != 0)
            fail(path, systemReason(errno));
        renamed_ = true;
    }

private:
    int folder_;
    QByteArray name_;
    FileDescriptor file_{-1};
    bool renamed_ = false;
};

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes, const SaveFileFactory& factory)
{
    const QFileInfo target(followLinks(path));
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    struct stat existing { };
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        fail(path, systemReason(EISDIR));
    // A file the user protected stays as it is, though the folder would let it be replaced.
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        fail(path, systemReason(errno));
    removeSaveLeftovers(target.absoluteFilePath());

    const FileDescriptor folder(
        ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0)
        fail(path, systemReason(errno));
    TemporaryFile temporary(folder.fd, target.fileName(), path);
    if (exists)
        ::fchmod(temporary.fd(), existing.st_mode & 0777);
    const QString temporaryPath = target.absolutePath() + "/" + QFile::decodeName(temporary.name());
    const std::unique_ptr<QFile> file = factory ? factory(temporaryPath) : std::make_unique<QFile>(temporaryPath);
    if (!file->open(temporary.fd(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        fail(path, file->errorString());
    qint64 offset = 0;
    while (offset < bytes.size()) {
        const qint64 written = file->write(bytes.constData() + offset, std::min(chunkSize, bytes.size() - offset));
        // After a short write the next call reports the reason, so only "nothing written" ends here.
        if (written <= 0)
            fail(path, writeFailure(*file, path, offset, bytes.size()));
        offset += written;
    }
    file->close();
    if (::fsync(temporary.fd()) != 0)
        fail(path, systemReason(errno));
    temporary.renameTo(QFile::encodeName(target.fileName()), path);
}

} // namespace korvane
