#pragma once

#include "plugin_channel.h"
#include "settings_file_check.h"

#include <QColor>
#include <QHash>
#include <QSettings>
#include <QThread>

#include <memory>

namespace korvane::host {

class MainWindow;

// File open and save dialogs: "getOpenPath" and "getSavePath" (title, directory, filter).
class FileSelectorPlugin : public PluginChannel {
    Q_OBJECT
public:
    using PluginChannel::PluginChannel;
    static void registerWithRegistrar(QObject* registrar);
    QVariant handle(const QString& method, const QVariantList& arguments) override;
};

// The application's name, version and build number: "getAll".
class PackageInfoPlugin : public PluginChannel {
    Q_OBJECT
public:
    using PluginChannel::PluginChannel;
    static void registerWithRegistrar(QObject* registrar);
    QVariant handle(const QString& method, const QVariantList& arguments) override;
};

// Screen information for placing the window: "getPrimaryDisplay".
class ScreenRetrieverPlugin : public PluginChannel {
    Q_OBJECT
public:
    using PluginChannel::PluginChannel;
    static void registerWithRegistrar(QObject* registrar);
    QVariant handle(const QString& method, const QVariantList& arguments) override;
};

// The preference store of string values: "getString", "setString". A settings file that is too
// large, no regular file, or one the store cannot read or keep a change in is treated as broken:
// it is not read, the values read as absent and the file is left as it is (what is set lasts for
// the session only, and "setString" answers false); "refusedSettingsFile" names it and why
// ({"file", "reason"}), or answers nothing. Values are written and synced
// to disk on a thread of their own: a sync waits for the disk (fdatasync), tens of milliseconds on a
// busy machine, and QSettings syncs on the thread that set the value.
class SharedPreferencesPlugin : public PluginChannel {
    Q_OBJECT
public:
    SharedPreferencesPlugin(const QString& channelName, QObject* messenger);
    ~SharedPreferencesPlugin() override;
    static void registerWithRegistrar(QObject* registrar);
    QVariant handle(const QString& method, const QVariantList& arguments) override;
    // False when the settings file was refused unread.
    bool usesSettingsFile() const { return settings_ != nullptr; }

private:
    // Never set on this thread, so it never syncs here; values written since start are read from
    // written_. Null when the settings file was refused unread.
    std::unique_ptr<QSettings> settings_;
    QHash<QString, QString> written_;
    QString refusedFile_;
    SettingsFileProblem refusal_ = SettingsFileProblem::none;
    QThread writerThread_;
    QObject* writer_;
    QSettings* writerSettings_ = nullptr;
};

// The system's accent colour, "accentColor", and its "accentColorChanged" event.
class SystemThemePlugin : public PluginChannel {
    Q_OBJECT
public:
    SystemThemePlugin(const QString& channelName, QObject* messenger);
    static void registerWithRegistrar(QObject* registrar);
    QVariant handle(const QString& method, const QVariantList& arguments) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The platform's accent as last seen while the application palette was the platform's.
    QColor platformAccent();

    QColor last_;
};

// Opens links in the external browser: "launch".
class UrlLauncherPlugin : public PluginChannel {
    Q_OBJECT
public:
    using PluginChannel::PluginChannel;
    static void registerWithRegistrar(QObject* registrar);
    QVariant handle(const QString& method, const QVariantList& arguments) override;
};

// The main window's options, showing, close prevention, destroying and dragging; its "close" event.
class WindowManagerPlugin : public PluginChannel {
    Q_OBJECT
public:
    WindowManagerPlugin(const QString& channelName, QObject* messenger, MainWindow& window);
    static void registerWithRegistrar(QObject* registrar, MainWindow& window);
    QVariant handle(const QString& method, const QVariantList& arguments) override;

private:
    MainWindow& window_;
};

} // namespace korvane::host
