#include "settings_file_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvane::host {

QStringList userSettingsFiles()
{
    // A store of a name no file has reads nothing, and its file name tells the folder and the
    // extension the default store uses (set paths included).
    const QString probeName = "korvane-settings-probe";
    const QString probe = QSettings(QSettings::NativeFormat, QSettings::UserScope, probeName).fileName();
    const QString folder = QFileInfo(probe).absolutePath();
    const QString extension = probe.mid(probe.lastIndexOf(probeName) + probeName.size());
    QString organization = QCoreApplication::organizationName();
    if (organization.isEmpty())
        organization = QCoreApplication::organizationDomain();
    // The name the store itself falls back to.
    if (organization.isEmpty())
        organization = "Unknown Organization";
    return {folder + "/" + organization + "/" + QCoreApplication::applicationName() + extension,
        folder + "/" + organization + extension};
}

namespace {

bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// Where the store would make the file: the nearest folder on its path that is there.
bool creatable(const QString& path)
{
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    return writable(folder.absoluteFilePath());
}

} // namespace

SettingsFileProblem settingsFileProblem(const QString& path, qint64 maxBytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO) // a socket
            return SettingsFileProblem::notRegular;
        if (errno == EACCES)
            return SettingsFileProblem::unreadable;
        return SettingsFileProblem::none; // any other failure the store meets and handles itself
    }
    struct stat status { };
    SettingsFileProblem problem = SettingsFileProblem::notRegular;
    if (::fstat(fd, &status) == 0) {
        if (S_ISREG(status.st_mode))
            problem = status.st_size <= maxBytes ? SettingsFileProblem::none : SettingsFileProblem::tooLarge;
        else if (S_ISFIFO(status.st_mode))
            problem = SettingsFileProblem::fifo;
        else if (S_ISDIR(status.st_mode))
            problem = SettingsFileProblem::folder;
    }
    ::close(fd);
    return problem;
}

bool settingsFileKeepsChanges(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return creatable(path);
    // A link's target is replaced, in the target's folder.
    return writable(path) && writable(QFileInfo(file.canonicalFilePath()).absolutePath());
}

QString settingsFileProblemName(SettingsFileProblem problem)
{
    switch (problem) {
    case SettingsFileProblem::none:
        return "none";
    case SettingsFileProblem::tooLarge:
        return "tooLarge";
    case SettingsFileProblem::fifo:
        return "fifo";
    case SettingsFileProblem::folder:
        return "folder";
    case SettingsFileProblem::unreadable:
        return "unreadable";
    case SettingsFileProblem::unwritable:
        return "unwritable";
    case SettingsFileProblem::notRegular:
        break;
    }
    return "notRegular";
}

} // namespace korvane::host
