#include "host_plugins.h"

#include "main_window.h"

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
    , writer_(new QObject)
{
    writerThread_.setObjectName(QStringLiteral("preferenceWriter"));
    writer_->moveToThread(&writerThread_);
    writerThread_.start(QThread::LowPriority);
}

SharedPreferencesPlugin::~SharedPreferencesPlugin()
{
    // Every write asked for is on disk before the store goes.
    QMetaObject::invokeMethod(writer_, [this] {
        delete writerSettings_;
        writerSettings_ = nullptr;
    }, Qt::BlockingQueuedConnection);
    writerThread_.quit();
    writerThread_.wait();
    delete writer_;
}

void SharedPreferencesPlugin::registerWithRegistrar(QObject* registrar)
{
    new SharedPreferencesPlugin("shared_preferences", registrar);
}

QVariant SharedPreferencesPlugin::handle(const QString& method, const QVariantList& arguments)
{
    QString key = arguments.value(0).toString();
    if (method == "getString") {
        if (auto found = written_.constFind(key); found != written_.cend())
            return *found;
        QVariant value = settings_.value(key);
        return value.typeId() == QMetaType::QString ? value : QVariant();
    }
    if (method == "setString") {
        const QString value = arguments.value(1).toString();
        written_.insert(key, value);
        // The caller does not wait for the disk.
        QMetaObject::invokeMethod(writer_, [this, key, value] {
            if (!writerSettings_)
                writerSettings_ = new QSettings;
            writerSettings_->setValue(key, value);
            writerSettings_->sync();
        });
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
