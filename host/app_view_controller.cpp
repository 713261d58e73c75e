#include "app_view_controller.h"

#include "host_application.h"
#include "loader/library_file_problem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace korvane::host {

namespace {
constexpr const char* entryName = "korvaneAppMain";
}

QStringList AppViewController::defaultLibraryLocations()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here + "/" + KORVANE_APP_LIBRARY,
        QDir::cleanPath(here + "/" + KORVANE_INSTALLED_LIBRARY_DIR + "/" + KORVANE_APP_LIBRARY)};
}

AppViewController::AppViewController(const QStringList& libraryLocations, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("KorvaneAppView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!load(libraryLocations)) {
        std::fprintf(stderr, "Cannot load the application library: %s\n", qPrintable(loadError_));
        return;
    }
    if (auto uncaught = reinterpret_cast<HostApplication::UncaughtHandler>(library_.resolve("korvaneAppUncaughtException")))
        HostApplication::setUncaughtHandler(uncaught);
    // The entry runs on the event loop, after the window has registered the plug-ins.
    QTimer::singleShot(0, this, &AppViewController::runEntry);
}

bool AppViewController::load(const QStringList& locations)
{
    // The loader tries variants of a name that is not there and reports the last of them; the
    // places looked in are what tells a user or packager what is missing.
    const auto found = std::find_if(locations.begin(), locations.end(), [](const QString& path) { return QFileInfo::exists(path); });
    if (found == locations.end()) {
        loadError_ = (locations.size() == 1 ? QString("%1 does not exist") : QString("none of %1 exists"))
                         .arg(locations.join(", "));
        return false;
    }
    // A damaged copy would end the process inside the loader.
    if (const std::string problem = libraryFileProblem(QFile::encodeName(*found).toStdString()); !problem.empty()) {
        loadError_ = QFile::decodeName(QByteArray::fromStdString(problem));
        return false;
    }
    library_.setFileName(*found);
    if (!library_.load()) {
        // The file is there: the loader's own reason (a library it needs, a symbol, a wrong build).
        loadError_ = library_.errorString();
        return false;
    }
    entry_ = reinterpret_cast<Entry>(library_.resolve(entryName));
    if (!entry_)
        loadError_ = QString("%1 has no entry function %2").arg(*found, entryName);
    return entry_ != nullptr;
}

QObject* AppViewController::registrarForPlugin(const QString& pluginName)
{
    registered_.push_back(pluginName);
    return this;
}

void AppViewController::runEntry()
{
    entry_(this);
}

} // namespace korvane::host
