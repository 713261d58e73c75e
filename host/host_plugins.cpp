#include "host_plugins.h"

#include "main_window.h"
#include "settings_file_check.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include <cstdio>

namespace korvane::host {

void FileSelectorPlugin::registerWithRegistrar(QObject* registrar)
{
    new FileSelectorPlugin("file_selector", registrar);
}

QVariant FileSelectorPlugin::handle(const QString& method, const QVariantList& arguments)
{
    QString title = arguments.value(0).toString();
    QString directory = arguments.value(1).toString();
    QString filter = arguments.value(2).toString();
    if (method == "getOpenPath")
        return QFileDialog::getOpenFileName(nullptr, title, directory, filter);
    if (method == "getSavePath")
        return QFileDialog::getSaveFileName(nullptr, title, directory, filter);
    return {};
}

void PackageInfoPlugin::registerWithRegistrar(QObject* registrar)
{
    new PackageInfoPlugin("package_info", registrar);
}

QVariant PackageInfoPlugin::handle(const QString& method, const QVariantList&)
{
    if (method != "getAll")
        return {};
    QFileInfo executable(QCoreApplication::applicationFilePath());
    return QVariantMap{
        {"appName", QCoreApplication::applicationName()},
        {"buildNumber", QCoreApplication::instance()->property("buildNumber").toString()},
        {"packageName", QString("com.korvane.tool")},
        {"version", QCoreApplication::applicationVersion()},
        {"buildSignature", QString("")},
        {"installerStore", QVariant()},
        {"installTime", executable.birthTime().isValid() ? executable.birthTime().toString(Qt::ISODate) : QVariant()},
        {"updateTime", executable.lastModified().toString(Qt::ISODate)},
    };
}

void ScreenRetrieverPlugin::registerWithRegistrar(QObject* registrar)
{
    new ScreenRetrieverPlugin("screen_retriever", registrar);
}

QVariant ScreenRetrieverPlugin::handle(const QString& method, const QVariantList&)
{
    if (method != "getPrimaryDisplay")
        return {};
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return QVariantMap{{"name", screen->name()}, {"size", screen->size()}, {"visibleSize", screen->availableSize()},
                       {"scaleFactor", screen->devicePixelRatio()}};
}

SharedPreferencesPlugin::SharedPreferencesPlugin(const QString& channelName, QObject* messenger)
    : PluginChannel(channelName, messenger)
{
    // The store reads its files whole as it is made, so they are checked first.
    for (const QString& file : userSettingsFiles()) {
        if (!settingsFileUsable(file)) {
            std::fprintf(stderr, "The settings file %s is too large or no regular file; it is not read, the "
                                 "defaults are used\n", qPrintable(file));
            return;
        }
    }
    settings_ = std::make_unique<QSettings>();
}

void SharedPreferencesPlugin::registerWithRegistrar(QObject* registrar)
{
    new SharedPreferencesPlugin("shared_preferences", registrar);
}

QVariant SharedPreferencesPlugin::handle(const QString& method, const QVariantList& arguments)
{
    QString key = arguments.value(0).toString();
    if (method == "getString") {
        QVariant value = settings_ ? settings_->value(key) : session_.value(key);
        return value.typeId() == QMetaType::QString ? value : QVariant();
    }
    if (method == "setString") {
        // QSettings writes in the background; the caller does not wait for it.
        if (settings_)
            settings_->setValue(key, arguments.value(1).toString());
        else
            session_.insert(key, arguments.value(1).toString());
        return true;
    }
    return {};
}

SystemThemePlugin::SystemThemePlugin(const QString& channelName, QObject* messenger)
    : PluginChannel(channelName, messenger)
    , last_(QGuiApplication::palette().color(QPalette::Highlight))
{
    qApp->installEventFilter(this);
}

void SystemThemePlugin::registerWithRegistrar(QObject* registrar)
{
    new SystemThemePlugin("system_theme", registrar);
}

QVariant SystemThemePlugin::handle(const QString& method, const QVariantList&)
{
    if (method == "accentColor")
        return QGuiApplication::palette().color(QPalette::Highlight);
    return {};
}

bool SystemThemePlugin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        QColor now = QGuiApplication::palette().color(QPalette::Highlight);
        if (now != last_) {
            last_ = now;
            emit this->event("accentColorChanged", {now});
        }
    }
    return PluginChannel::eventFilter(watched, event);
}

void UrlLauncherPlugin::registerWithRegistrar(QObject* registrar)
{
    new UrlLauncherPlugin("url_launcher", registrar);
}

QVariant UrlLauncherPlugin::handle(const QString& method, const QVariantList& arguments)
{
    if (method == "launch")
        return QDesktopServices::openUrl(QUrl(arguments.value(0).toString()));
    return {};
}

WindowManagerPlugin::WindowManagerPlugin(const QString& channelName, QObject* messenger, MainWindow& window)
    : PluginChannel(channelName, messenger)
    , window_(window)
{
    connect(&window_, &MainWindow::closeRequested, this, [this] { emit event("close", {}); });
}

void WindowManagerPlugin::registerWithRegistrar(QObject* registrar, MainWindow& window)
{
    new WindowManagerPlugin("window_manager", registrar, window);
}

QVariant WindowManagerPlugin::handle(const QString& method, const QVariantList& arguments)
{
    QWidget& w = window_;
    if (method == "ensureInitialized")
        return true;
    if (method == "setTitleBarStyle") {
#ifndef Q_OS_MACOS
        bool wasVisible = w.isVisible();
        w.setWindowFlag(Qt::FramelessWindowHint, arguments.value(0).toBool());
        if (wasVisible)
            w.show();
#endif
        return true;
    }
    if (method == "restore") {
        // Only a shown window is restored: restoring must not show it early.
        if (w.isVisible() && (w.isMinimized() || w.isMaximized() || w.isFullScreen()))
            w.showNormal();
        return true;
    }
    if (method == "setSize") {
        w.resize(arguments.value(0).toSize());
        return true;
    }
    if (method == "center") {
        QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect area = screen->availableGeometry();
            w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
        }
        return true;
    }
    if (method == "setMinimumSize") {
        w.setMinimumSize(arguments.value(0).toSize());
        return true;
    }
    if (method == "setBackgroundColor") {
        QColor colour = arguments.value(0).value<QColor>();
        w.setAttribute(Qt::WA_TranslucentBackground, colour.alpha() == 0);
        return true;
    }
    if (method == "setSkipTaskbar") {
        w.setWindowFlag(Qt::Tool, arguments.value(0).toBool());
        return true;
    }
    if (method == "setTitle") {
        w.setWindowTitle(arguments.value(0).toString());
        return true;
    }
    if (method == "show") {
        w.show();
        w.raise();
        w.activateWindow();
        return true;
    }
    if (method == "isMinimized")
        return w.isMinimized();
    if (method == "focus") {
        w.raise();
        w.activateWindow();
        return true;
    }
    if (method == "setPreventClose") {
        window_.setPreventClose(arguments.value(0).toBool());
        return true;
    }
    if (method == "isPreventClose")
        return window_.preventClose();
    if (method == "destroy") {
        window_.setPreventClose(false);
        w.hide();
        return true;
    }
    if (method == "close")
        return w.close();
    if (method == "startDragging") {
        if (w.windowHandle())
            w.windowHandle()->startSystemMove();
        return true;
    }
    if (method == "startResizing") {
        if (w.windowHandle())
            w.windowHandle()->startSystemResize(Qt::Edges(arguments.value(0).toInt()));
        return true;
    }
    if (method == "isMaximized")
        return w.isMaximized();
    if (method == "minimize") {
        w.showMinimized();
        return true;
    }
    if (method == "toggleMaximized") {
        w.isMaximized() ? w.showNormal() : w.showMaximized();
        return true;
    }
    return {};
}

} // namespace korvane::host
