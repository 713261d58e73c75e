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

bool settingsFileUsable(const QString& path, qint64 maxBytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno != ENXIO; // a socket; any other failure the store meets and handles itself
    struct stat status {};
    const bool usable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= maxBytes;
    ::close(fd);
    return usable;
}

} // namespace korvane::host
