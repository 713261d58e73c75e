#include "app_delegate.h"
#include "app_view_controller.h"
#include "host_plugins.h"
#include "main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korvane::host;

namespace {

// A window set up without the application library, so that only the host runs.
struct Window {
    Window() { window.awakeFromNib(QStringList{"/nonexistent/libApp.so"}); }

    PluginChannel* channel(const char* name) const
    {
        return window.viewController()->findChild<PluginChannel*>(name, Qt::FindDirectChildrenOnly);
    }
    QVariant call(const char* channelName, const char* method, const QVariantList& arguments = {}) const
    {
        return channel(channelName)->handle(method, arguments);
    }

    MainWindow window;
};

} // namespace

TEST(HostMainWindow, RegistersTheEightPluginsInOrder)
{
    Window w;
    EXPECT_EQ(w.window.viewController()->registeredPlugins(),
              (std::vector<QString>{"FileSelectorPlugin", "FPPPackageInfoPlusPlugin", "ScreenRetrieverPlugin", "SharedPreferencesPlugin",
                                    "SystemThemePlugin", "UrlLauncherPlugin", "KorvaneHidPlugin", "WindowManagerPlugin"}));
    for (const char* name : {"file_selector", "package_info", "screen_retriever", "shared_preferences", "system_theme", "url_launcher", "window_manager"})
        EXPECT_NE(w.channel(name), nullptr) << name;
    EXPECT_TRUE(w.window.viewController()->messenger().hasChannel("korvane_hid"));
}

TEST(HostMainWindow, KeepsTheFrameFromBeforeSetUp)
{
    Window w;
    EXPECT_EQ(w.window.geometry(), MainWindow::initialFrame());
#ifndef Q_OS_MACOS
    EXPECT_TRUE(w.window.windowFlags().testFlag(Qt::FramelessWindowHint));
#endif
}

TEST(HostMainWindow, AMissingLibraryIsReportedNotFatal)
{
    Window w;
    EXPECT_FALSE(w.window.viewController()->libraryLoaded());
    EXPECT_FALSE(w.window.viewController()->loadError().isEmpty());
}

// The message names what a user or packager has to fix: the file looked for, the loader's reason
// for a file that is there, or the entry function the library lacks.
TEST(HostAppViewController, ALoadFailureNamesTheMissingFileOrSymbol)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notALibrary = dir.filePath("libApp.so");
    {
        QFile file(notALibrary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a shared library");
    }
    const QString nowhere = dir.filePath("bin/libApp.so");
    const QString nowhereInstalled = dir.filePath("lib/korvane-tool/libApp.so");
    const struct {
        const char* what;
        QStringList locations;
        QString error;
    } cases[] = {
        {"missing", {nowhere}, nowhere + " does not exist"},
        {"missing in both places", {nowhere, nowhereInstalled}, "none of " + nowhere + ", " + nowhereInstalled + " exists"},
        {"the second place is taken", {nowhere, KORVANE_TEST_NO_ENTRY_LIBRARY},
         QString(KORVANE_TEST_NO_ENTRY_LIBRARY) + " has no entry function korvaneAppMain"},
        {"no entry", {KORVANE_TEST_NO_ENTRY_LIBRARY}, QString(KORVANE_TEST_NO_ENTRY_LIBRARY) + " has no entry function korvaneAppMain"},
    };
    for (const auto& c : cases) {
        AppViewController view(c.locations);
        EXPECT_FALSE(view.libraryLoaded()) << c.what;
        EXPECT_EQ(view.loadError(), c.error) << c.what;
    }
    // The loader's own reason, for the file it was given.
    AppViewController broken(QStringList{notALibrary});
    EXPECT_FALSE(broken.libraryLoaded());
    EXPECT_TRUE(broken.loadError().contains(notALibrary)) << broken.loadError().toStdString();
    EXPECT_FALSE(broken.loadError().contains("Unknown error")) << broken.loadError().toStdString();
}

TEST(HostAppViewController, LooksNextToTheProgramThenInTheInstalledLibraryFolder)
{
    const QString here = QCoreApplication::applicationDirPath();
    const QStringList locations = AppViewController::defaultLibraryLocations();
    ASSERT_EQ(locations.size(), 2);
    EXPECT_EQ(locations[0], here + "/libApp.so");
    EXPECT_EQ(QFileInfo(locations[1]).fileName(), "libApp.so");
    // The install puts App in a library folder of the program's own beside bin.
    EXPECT_EQ(QFileInfo(locations[1]).absolutePath(), QDir::cleanPath(here + "/" + KORVANE_INSTALLED_LIBRARY_DIR));
    EXPECT_TRUE(QString(KORVANE_INSTALLED_LIBRARY_DIR).startsWith("../")) << KORVANE_INSTALLED_LIBRARY_DIR;
    EXPECT_TRUE(QString(KORVANE_INSTALLED_LIBRARY_DIR).endsWith("/korvane-tool")) << KORVANE_INSTALLED_LIBRARY_DIR;
}

TEST(HostAppDelegate, ClosingTheLastWindowNeverEndsTheProcess)
{
    AppDelegate delegate;
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(AppDelegate::applicationSupportsSecureRestorableState());
}

TEST(HostWindowManager, PreventedCloseOnlyReportsTheRequest)
{
    Window w;
    QSignalSpy events(w.channel("window_manager"), &PluginChannel::event);
    w.call("window_manager", "show");
    w.call("window_manager", "setPreventClose", {true});
    EXPECT_TRUE(w.call("window_manager", "isPreventClose").toBool());
    EXPECT_FALSE(w.window.close());
    EXPECT_TRUE(w.window.isVisible());
    ASSERT_EQ(events.count(), 1);
    EXPECT_EQ(events.at(0).at(0).toString(), "close");

    w.call("window_manager", "destroy");
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_FALSE(w.window.preventClose());
}

TEST(HostWindowManager, OptionsApplyWithoutShowingTheWindow)
{
    Window w;
    w.call("window_manager", "setTitleBarStyle", {true, true});
    w.call("window_manager", "restore");
    w.call("window_manager", "setSize", {QSize(1300, 890)});
    w.call("window_manager", "center");
    w.call("window_manager", "setMinimumSize", {QSize(400, 700)});
    w.call("window_manager", "setBackgroundColor", {QColor(0, 0, 0, 0)});
    w.call("window_manager", "setSkipTaskbar", {false});
    w.call("window_manager", "setTitle", {"Korvane Tool"});
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_EQ(w.window.size(), QSize(1300, 890));
    EXPECT_EQ(w.window.minimumSize(), QSize(400, 700));
    EXPECT_EQ(w.window.windowTitle(), "Korvane Tool");
    EXPECT_TRUE(w.window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(w.window.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(w.call("window_manager", "noSuchMethod").isValid());
}

TEST(HostPreferences, StringsAreStoredAndOtherValuesReadAsAbsent)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    {
        Window w;
        EXPECT_FALSE(w.call("shared_preferences", "getString", {"appTheme"}).isValid());
        w.call("shared_preferences", "setString", {"appTheme", R"({"themeMode":"dark"})"});
        EXPECT_EQ(w.call("shared_preferences", "getString", {"appTheme"}).toString(), R"({"themeMode":"dark"})");
        QSettings().setValue("appKeyboard", 5);
    }
    Window again;
    EXPECT_EQ(again.call("shared_preferences", "getString", {"appTheme"}).toString(), R"({"themeMode":"dark"})");
    EXPECT_FALSE(again.call("shared_preferences", "getString", {"appKeyboard"}).isValid());
}

TEST(HostPackageInfo, AnswersNameVersionAndBuildNumber)
{
    Window w;
    QVariantMap info = w.call("package_info", "getAll").toMap();
    for (const char* key : {"appName", "buildNumber", "packageName", "version", "buildSignature", "installerStore", "installTime", "updateTime"})
        EXPECT_TRUE(info.contains(key)) << key;
    EXPECT_TRUE(w.call("system_theme", "accentColor").value<QColor>().isValid());
}
