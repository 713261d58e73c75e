#include "host_plugins.h"

#include "main_window.h"
#include "settings_file_check.h"
#include "window_placement.h"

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
#include <optional>

namespace korvane::host {

namespace {

// The part of the window's screen that windows may take (without panels and docks).
std::optional<QRect> availableArea(const QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

// The application palette is the platform's until the application sets one of its own; after that
// its highlight is the application's theme, no longer the system's accent.
bool paletteIsThePlatforms()
{
    return !QCoreApplication::testAttribute(Qt::AA_SetPalette);
}

} // namespace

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
    // The store reads its files whole as it is made, so they are checked first.
    const QStringList files = userSettingsFiles();
    for (const QString& file : files) {
        SettingsFileProblem problem = settingsFileProblem(file);
        // The application's file is the one written; the organisation's is only read.
        if (problem == SettingsFileProblem::none && file == files.first() && !settingsFileKeepsChanges(file))
            problem = SettingsFileProblem::unwritable;
        if (problem != SettingsFileProblem::none) {
            refusedFile_ = file;
            refusal_ = problem;
            std::fprintf(stderr, "The settings file %s cannot be used (%s); it is not read, the defaults are used\n",
                qPrintable(file), qPrintable(settingsFileProblemName(problem)));
            return;
        }
    }
    settings_ = std::make_unique<QSettings>();
    // Made now, not at the first write: the open and save dialogs move Qt's own user settings
    // aside for a moment (see the file dialogs), and a store made in that moment would go there.
    // Made here and handed to the writer, so start-up waits for no other thread; it shares the
    // file Qt has just read for the store above.
    writerSettings_ = new QSettings;
    writerSettings_->moveToThread(&writerThread_);
}

SharedPreferencesPlugin::~SharedPreferencesPlugin()
{
    // Every write asked for is on disk before the store goes.
    QMetaObject::invokeMethod(
        writer_, [this] {
            delete writerSettings_;
            writerSettings_ = nullptr;
        },
        Qt::BlockingQueuedConnection);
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
        QVariant value = settings_ ? settings_->value(key) : QVariant();
        return value.typeId() == QMetaType::QString ? value : QVariant();
    }
    if (method == "setString") {
        const QString value = arguments.value(1).toString();
        written_.insert(key, value);
        // A refused file is left as it is: what is set lasts for the session, and is not kept.
        if (!settings_)
            return false;
        // The caller does not wait for the disk.
        QMetaObject::invokeMethod(writer_, [this, key, value] {
            writerSettings_->setValue(key, value);
            writerSettings_->sync();
        });
        return true;
    }
    if (method == "refusedSettingsFile" && refusal_ != SettingsFileProblem::none)
        return QVariantMap{{"file", refusedFile_}, {"reason", settingsFileProblemName(refusal_)}};
    return {};
}

SystemThemePlugin::SystemThemePlugin(const QString& channelName, QObject* messenger)
    : PluginChannel(channelName, messenger)
    , last_(QGuiApplication::palette().color(QPalette::Highlight))
{
    qApp->installEventFilter(this);
}

QColor SystemThemePlugin::platformAccent()
{
    if (paletteIsThePlatforms())
        last_ = QGuiApplication::palette().color(QPalette::Highlight);
    return last_;
}

void SystemThemePlugin::registerWithRegistrar(QObject* registrar)
{
    new SystemThemePlugin("system_theme", registrar);
}

QVariant SystemThemePlugin::handle(const QString& method, const QVariantList&)
{
    if (method == "accentColor")
        return platformAccent();
    return {};
}

bool SystemThemePlugin::eventFilter(QObject* watched, QEvent* event)
{
    // The application's own palette (its theme) says nothing about the system's accent.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && paletteIsThePlatforms()) {
        const QColor before = last_;
        const QColor now = platformAccent();
        // Told from the event loop: the application may be setting its palette right now.
        if (now != before)
            QMetaObject::invokeMethod(
                this, [this, now] { emit this->event("accentColorChanged", {now}); }, Qt::QueuedConnection);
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
        // A window larger than the screen would hang its title row off it.
        const QSize wanted = arguments.value(0).toSize();
        const std::optional<QRect> area = availableArea(w);
        w.resize(area ? windowFrameOnScreen(*area, wanted, w.minimumSize()).size() : wanted);
        return true;
    }
    if (method == "center") {
        if (const std::optional<QRect> area = availableArea(w))
            w.move(windowFrameOnScreen(*area, w.size(), w.minimumSize()).topLeft());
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
