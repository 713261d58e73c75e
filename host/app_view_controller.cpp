#include "app_view_controller.h"

#include "host_application.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace korvane::host {

QString AppViewController::defaultLibraryPath()
{
    return QCoreApplication::applicationDirPath() + "/" + KORVANE_APP_LIBRARY;
}

AppViewController::AppViewController(const QString& libraryPath, QWidget* parent)
    : QWidget(parent)
    , library_(libraryPath)
{
    setObjectName("KorvaneAppView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    entry_ = reinterpret_cast<Entry>(library_.resolve("korvaneAppMain"));
    if (!entry_) {
        loadError_ = library_.errorString();
        std::fprintf(stderr, "Cannot load the application library: %s\n", qPrintable(loadError_));
        return;
    }
    if (auto uncaught = reinterpret_cast<HostApplication::UncaughtHandler>(library_.resolve("korvaneAppUncaughtException")))
        HostApplication::setUncaughtHandler(uncaught);
    // The entry runs on the event loop, after the window has registered the plug-ins.
    QTimer::singleShot(0, this, &AppViewController::runEntry);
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
