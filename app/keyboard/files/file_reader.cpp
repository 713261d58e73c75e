#include "keyboard/files/file_reader.h"

#include <QFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "keyboard/files/file_descriptor.h"
#include "keyboard/files/file_system_error.h"
#include "model/json_read_error.h"

namespace korvane {

namespace {

[[noreturn]] void tooLarge(const QString& path, qint64 size, qint64 maxBytes)
{
    throw JsonLimitError(("Cannot read file " + path + ": the file is " + QString::number(size) + " bytes, more than the " + QString::number(maxBytes) + " bytes this reader accepts")
                             .toStdString());
}

[[noreturn]] void failure(const char* what, const QString& path, const QString& reason)
{
    throw FileSystemError((what + path + ": " + reason).toStdString());
}

const QString notRegular = "it is not a regular file";

// Opens the regular file at the path for reading without ever waiting: non-blocking, so that a
// FIFO without a writer or a device opens at once, and the kind is read from the opened
// descriptor, so nothing can swap the file in between. Anything else is refused.
int openRegularFile(const QString& path, struct stat& status)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all; its own reason ("No such device or address") says little.
        if (error == ENXIO && ::stat(name.constData(), &status) == 0 && S_ISSOCK(status.st_mode))
            failure("Cannot open file ", path, notRegular);
        failure("Cannot open file ", path, systemReason(error));
    }
    const int statResult = ::fstat(fd, &status);
    const int error = errno;
    if (statResult != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        failure("Cannot open file ", path,
            statResult != 0 ? systemReason(error) : S_ISDIR(status.st_mode) ? systemReason(EISDIR)
                                                                            : notRegular);
    }
    return fd;
}

} // namespace

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

std::string readUtf8File(const QString& path, qint64 maxBytes)
{
    struct stat status { };
    const FileDescriptor file(openRegularFile(path, status));
    if (status.st_size > maxBytes)
        tooLarge(path, status.st_size, maxBytes);
    // One byte more than the file's size tells a file that grew since; it may grow up to the limit.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (static_cast<qint64>(filled) > maxBytes)
                tooLarge(path, static_cast<qint64>(filled), maxBytes);
            bytes.resize(static_cast<std::size_t>(maxBytes) + 1);
        }
        const ssize_t got = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            failure("Cannot read file ", path, systemReason(errno));
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    if (!isUtf8(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))))
        failure("Cannot read file ", path, "the file is not UTF-8 text");
    return bytes;
}

} // namespace korvane
