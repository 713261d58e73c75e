/*
 * Exercises the host window with no application library: which plugins the view controller
 * registers and their channels, how failures to load the library are worded, how the window
 * manager handles close requests, which window options apply before the window is shown, and how
 * the preferences store checks its settings files. The Window helper builds a MainWindow whose
 * only library location does not exist, then calls plugin channels directly through handle().
 * Preference tests point QSettings' user scope at a temporary folder before building any Window,
 * because the store checks its files when a Window is built.
 */
#include "app_delegate.h"
#include "app_view_controller.h"
#include "host_plugins.h"
#include "main_window.h"
#include "settings_file_check.h"
#include "window_placement.h"

#include "support/blocked_settings_file.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <optional>

using namespace korvane::host;

namespace {

// A window set up without the application library, so that only the host runs.
struct Window {
    // The only location given does not exist, so the load fails and only the host's own plugins
    // run. AMissingLibraryIsReportedNotFatal depends on this.
    Window() { window.awakeFromNib(QStringList{"/nonexistent/libApp.so"}); }

    // Searches only the view controller's direct children, by object name. It returns null for a
    // name that no channel has, and call() uses the result without checking, so call() needs a
    // registered name.
    PluginChannel* channel(const char* name) const
    {
        return window.viewController()->findChild<PluginChannel*>(name, Qt::FindDirectChildrenOnly);
    }
    // The handler runs synchronously. An invalid QVariant comes back both for an unknown method
    // and for an absent value, as the noSuchMethod and getString checks show.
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
    // The order compared is the order of registration: the HID plugin comes between the URL
    // launcher and the window manager.
    EXPECT_EQ(w.window.viewController()->registeredPlugins(),
        (std::vector<QString>{"FileSelectorPlugin", "FPPPackageInfoPlusPlugin", "ScreenRetrieverPlugin", "SharedPreferencesPlugin",
            "SystemThemePlugin", "UrlLauncherPlugin", "KorvaneHidPlugin", "WindowManagerPlugin"}));
    // Seven of the eight plugins are PluginChannel children of the view controller. The HID
    // plugin's channel is on the messenger instead, so it is checked there.
    for (const char* name : {"file_selector", "package_info", "screen_retriever", "shared_preferences", "system_theme", "url_launcher", "window_manager"})
        EXPECT_NE(w.channel(name), nullptr) << name;
    EXPECT_TRUE(w.window.viewController()->messenger().hasChannel("korvane_hid"));
}

TEST(HostMainWindow, KeepsTheFrameFromBeforeSetUp)
{
    Window w;
    // Setting up must neither move nor resize the window: its geometry is still the initial frame.
    EXPECT_EQ(w.window.geometry(), MainWindow::initialFrame());
#ifndef Q_OS_MACOS
    // Outside macOS the window draws its own frame, so it must have no native one.
    EXPECT_TRUE(w.window.windowFlags().testFlag(Qt::FramelessWindowHint));
#endif
}

TEST(HostMainWindow, AMissingLibraryIsReportedNotFatal)
{
    Window w;
    EXPECT_FALSE(w.window.viewController()->libraryLoaded());
    // The failure is kept as a message that can be shown, instead of ending the process.
    EXPECT_FALSE(w.window.viewController()->loadError().isEmpty());
}

// The message names what a user or packager has to fix: the file looked for, the loader's reason
// for a file that is there, or the entry function the library lacks.
TEST(HostAppViewController, ALoadFailureNamesTheMissingFileOrSymbol)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file has the right name but holds text, so the loader itself must reject it and give its
    // own reason.
    const QString notALibrary = dir.filePath("libApp.so");
    {
        QFile file(notALibrary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a shared library");
    }
    // Both paths lie in the temporary folder and are never created.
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
    // With one location missing, the message names it. With several all missing, it lists every
    // one, joined by ", ". Once a location exists, the message is only about that file: in the
    // third row the first path is missing and the second lacks the entry function, and only the
    // second is named.
    for (const auto& c : cases) {
        AppViewController view(c.locations);
        EXPECT_FALSE(view.libraryLoaded()) << c.what;
        EXPECT_EQ(view.loadError(), c.error) << c.what;
    }
    // The reason, for the file it was given.
    AppViewController broken(QStringList{notALibrary});
    EXPECT_FALSE(broken.libraryLoaded());
    // The message carries the path it was given and the loader's actual reason, not a generic
    // "Unknown error".
    EXPECT_TRUE(broken.loadError().contains(notALibrary)) << broken.loadError().toStdString();
    EXPECT_FALSE(broken.loadError().contains("Unknown error")) << broken.loadError().toStdString();
    // A copy cut short is not handed to the loader, which would map it past its end.
    const QString cutShort = dir.filePath("cut/libApp.so");
    ASSERT_TRUE(QDir(dir.path()).mkpath("cut"));
    {
        QFile whole(KORVANE_TEST_NO_ENTRY_LIBRARY);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile file(cutShort);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the first 1024 bytes of a real library are copied. The expected message gives 1024
        // as the file's size and the byte its segments would reach beyond that.
        file.write(whole.read(1024));
    }
    // The first location is missing, so the search moves on, and it is the cut copy that is
    // reported.
    AppViewController damaged(QStringList{dir.filePath("bin/libApp.so"), cutShort});
    EXPECT_FALSE(damaged.libraryLoaded());
    EXPECT_TRUE(damaged.loadError().startsWith(cutShort + " is damaged: it has 1024 bytes, but its segments reach byte "))
        << damaged.loadError().toStdString();
}

TEST(HostAppViewController, LooksNextToTheProgramThenInTheInstalledLibraryFolder)
{
    const QString here = QCoreApplication::applicationDirPath();
    const QStringList locations = AppViewController::defaultLibraryLocations();
    ASSERT_EQ(locations.size(), 2);
    // The first place searched is libApp.so in the program's own folder.
    EXPECT_EQ(locations[0], here + "/libApp.so");
    EXPECT_EQ(QFileInfo(locations[1]).fileName(), "libApp.so");
    // The install puts App in a library folder of the program's own beside bin.
    EXPECT_EQ(QFileInfo(locations[1]).absolutePath(), QDir::cleanPath(here + "/" + KORVANE_INSTALLED_LIBRARY_DIR));
    // The installed folder is relative, one level above the program's folder. For example, with a
    // value of the form "../lib/korvane-tool" and the program in /x/bin, cleanPath gives
    // /x/lib/korvane-tool.
    EXPECT_TRUE(QString(KORVANE_INSTALLED_LIBRARY_DIR).startsWith("../")) << KORVANE_INSTALLED_LIBRARY_DIR;
    EXPECT_TRUE(QString(KORVANE_INSTALLED_LIBRARY_DIR).endsWith("/korvane-tool")) << KORVANE_INSTALLED_LIBRARY_DIR;
}

TEST(HostAppDelegate, ClosingTheLastWindowNeverEndsTheProcess)
{
    AppDelegate delegate;
    // The global flag is read once the delegate exists. While it is false, closing the last window
    // leaves the event loop running.
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(AppDelegate::applicationSupportsSecureRestorableState());
}

TEST(HostWindowManager, PreventedCloseOnlyReportsTheRequest)
{
    Window w;
    // The spy is attached before any call, so that no event sent during the calls is missed.
    QSignalSpy events(w.channel("window_manager"), &PluginChannel::event);
    w.call("window_manager", "show");
    w.call("window_manager", "setPreventClose", {true});
    EXPECT_TRUE(w.call("window_manager", "isPreventClose").toBool());
    // With close prevented, close() refuses and the window stays visible. The request is reported
    // as an event instead of being carried out.
    EXPECT_FALSE(w.window.close());
    EXPECT_TRUE(w.window.isVisible());
    // The event may arrive after close() has returned, so the test waits up to ten seconds, then
    // requires exactly one event, named "close".
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.count() > 0; }, 10000));
    ASSERT_EQ(events.count(), 1);
    EXPECT_EQ(events.at(0).at(0).toString(), "close");

    // destroy hides the window even while close is prevented, and it also clears the prevent-close
    // flag.
    w.call("window_manager", "destroy");
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_FALSE(w.window.preventClose());
}

// The application asks its question in a modal dialog of the window, from its handler of the close
// request. A close of the window system (WM_DELETE_WINDOW, Alt+F4) that arrives meanwhile must leave
// the window and the question as they are, whichever close came first.
TEST(HostWindowManager, ACloseWhileTheQuestionIsOpenLeavesTheWindowAndTheQuestion)
{
    // Each order is tried with a fresh Window: the first close comes either from the window system
    // or from the channel's close method.
    for (bool firstFromTheWindowSystem : {false, true}) {
        SCOPED_TRACE(firstFromTheWindowSystem ? "first close from the window system" : "first close from the caption");
        Window w;
        w.call("window_manager", "show");
        w.call("window_manager", "setPreventClose", {true});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
        auto windowSystemClose = [&w] {
            // What the window system's close request becomes inside Qt.
            QCloseEvent close;
            // The event is sent to the QWindow, not to the widget, as a close from the window
            // system would be.
            QCoreApplication::sendEvent(w.window.windowHandle(), &close);
        };
        // requests counts the close events. Only the first opens the question; the second, which
        // arrives while the question is open, is only counted.
        int requests = 0;
        bool windowKept = false;
        bool questionKept = false;
        QObject::connect(w.channel("window_manager"), &PluginChannel::event, [&](const QString& name, const QVariantList&) {
            if (name != "close" || ++requests > 1)
                return;
            // The question is a modal child of the window, and its exec() runs a nested event loop
            // inside this handler.
            QDialog question(&w.window, Qt::SubWindow);
            question.setModal(true);
            // The zero timer fires inside that nested loop, so the window-system close arrives
            // while the question is still open.
            QTimer::singleShot(0, &question, [&] {
                windowSystemClose();
                // Keeping the window means it is still visible and its native platform window
                // still exists.
                windowKept = w.window.isVisible() && w.window.windowHandle() && w.window.windowHandle()->handle();
                questionKept = question.isVisible();
                // Rejecting ends exec(), so the handler returns and the outer wait can finish.
                question.reject();
            });
            question.exec();
        });
        if (firstFromTheWindowSystem)
            windowSystemClose();
        else
            w.call("window_manager", "close");
        // Two requests are expected: the first close, and the window-system close sent from inside
        // the question. Both must reach the application as events.
        ASSERT_TRUE(QTest::qWaitFor([&] { return requests == 2; }, 10000)) << requests << " close requests";
        EXPECT_TRUE(windowKept);
        EXPECT_TRUE(questionKept);
        EXPECT_TRUE(w.window.isVisible());
        // The native window must still exist after the question has closed, not only while it was
        // open.
        ASSERT_NE(w.window.windowHandle(), nullptr);
        EXPECT_NE(w.window.windowHandle()->handle(), nullptr);
    }
}

TEST(HostWindowManager, OptionsApplyWithoutShowingTheWindow)
{
    Window w;
    // None of these calls shows the window. They are the calls an application makes while setting
    // up, before it shows the window.
    w.call("window_manager", "setTitleBarStyle", {true, true});
    w.call("window_manager", "restore");
    w.call("window_manager", "setSize", {QSize(1300, 890)});
    w.call("window_manager", "center");
    w.call("window_manager", "setMinimumSize", {QSize(400, 700)});
    w.call("window_manager", "setBackgroundColor", {QColor(0, 0, 0, 0)});
    w.call("window_manager", "setSkipTaskbar", {false});
    w.call("window_manager", "setTitle", {"Korvane Tool"});
    EXPECT_FALSE(w.window.isVisible());
    // Placed on the screen it is on: the full size where it fits, else fitted to the screen.
    EXPECT_EQ(w.window.geometry(), windowFrameOnScreen(w.window.screen()->availableGeometry(), QSize(1300, 890), QSize(400, 700)));
    EXPECT_EQ(w.window.minimumSize(), QSize(400, 700));
    EXPECT_EQ(w.window.windowTitle(), "Korvane Tool");
    // A background colour with alpha 0 turns on the translucent-background attribute.
    EXPECT_TRUE(w.window.testAttribute(Qt::WA_TranslucentBackground));
    // setSkipTaskbar(false) must not make the window a tool window.
    EXPECT_FALSE(w.window.windowFlags().testFlag(Qt::Tool));
    // An unknown method answers with an invalid QVariant instead of failing.
    EXPECT_FALSE(w.call("window_manager", "noSuchMethod").isValid());
}

TEST(HostPreferences, StringsAreStoredAndOtherValuesReadAsAbsent)
{
    QTemporaryDir dir;
    // Both formats are pointed at the temporary folder, so the store's files land there whichever
    // format it uses.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    {
        Window w;
        // A key that was never set reads as an invalid QVariant, not as an empty string.
        EXPECT_FALSE(w.call("shared_preferences", "getString", {"appTheme"}).isValid());
        w.call("shared_preferences", "setString", {"appTheme", R"({"themeMode":"dark"})"});
        EXPECT_EQ(w.call("shared_preferences", "getString", {"appTheme"}).toString(), R"({"themeMode":"dark"})");
        // An integer is written straight through QSettings into the same store. The store only
        // hands out strings, so it reads back as absent below.
        QSettings().setValue("appKeyboard", 5);
    }
    // A second Window, built after the first is destroyed, shows that the value outlasts the
    // window that set it.
    Window again;
    EXPECT_EQ(again.call("shared_preferences", "getString", {"appTheme"}).toString(), R"({"themeMode":"dark"})");
    EXPECT_FALSE(again.call("shared_preferences", "getString", {"appKeyboard"}).isValid());
}

// Settings of this test process in a folder of their own.
struct SettingsFolder {
    SettingsFolder()
    {
        // dir is a member and is constructed before this body runs, so its path is already valid
        // here. The user-scope paths stay pointed at it until the next SettingsFolder changes
        // them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }
    // The application's file is the first entry; the second is the organisation's file, which the
    // store only reads.
    QString appFile() const { return korvane::host::userSettingsFiles().at(0); }
    QByteArray head(qint64 bytes) const
    {
        QFile file(appFile());
        // Gives an empty array when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
    }

    QTemporaryDir dir;
};

TEST(HostPreferences, TheCheckedFilesAreTheOnesTheStoreWrites)
{
    SettingsFolder folder;
    const QStringList files = korvane::host::userSettingsFiles();
    ASSERT_EQ(files.size(), 2);
    // Both checked files lie inside the redirected folder.
    EXPECT_TRUE(files.at(1).startsWith(folder.dir.path() + "/"));
    {
        Window w;
        w.call("shared_preferences", "setString", {"appTheme", R"({"themeMode":"dark"})"});
    }
    // A single setString creates the first file at exactly that path, so the checks look at the
    // file the store writes.
    EXPECT_TRUE(QFileInfo(files.at(0)).isFile()) << qPrintable(files.at(0));
    EXPECT_TRUE(QFileInfo(files.at(0)).absoluteFilePath().startsWith(folder.dir.path() + "/"));
}

TEST(HostPreferences, AnOversizedSettingsFileIsNeverReadAndLeftAsItIs)
{
    SettingsFolder folder;
    // A valid entry: if the file were read, it would give "dark".
    const QByteArray entry = "[General]\nappTheme=\"{\\\"themeMode\\\":\\\"dark\\\"}\"\n";
    // 100 MiB, well above any limit the store could apply.
    const qint64 size = 100 * 1024 * 1024;
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.appFile()).absolutePath()));
        QFile file(folder.appFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(entry);
        // Sparse: 100 MB without filling the disk.
        ASSERT_TRUE(file.resize(size));
    }
    Window w;
    auto* store = qobject_cast<SharedPreferencesPlugin*>(w.channel("shared_preferences"));
    ASSERT_NE(store, nullptr);
    // The oversized file is refused when the Window is built, before any call.
    EXPECT_FALSE(store->usesSettingsFile());
    // Read, the entry at its start would give "dark".
    EXPECT_FALSE(w.call("shared_preferences", "getString", {"appTheme"}).isValid());
    // With the file refused, values are held in memory only: this one reads back within the
    // session.
    w.call("shared_preferences", "setString", {"appTheme", R"({"themeMode":"light"})"});
    EXPECT_EQ(w.call("shared_preferences", "getString", {"appTheme"}).toString(), R"({"themeMode":"light"})");
    // The file is neither truncated nor rewritten: it keeps its size and its first bytes.
    EXPECT_EQ(QFileInfo(folder.appFile()).size(), size);
    EXPECT_EQ(folder.head(entry.size()), entry);
}

TEST(HostPreferences, ASettingsFileIsUsableWhenAbsentOrARegularFileWithinTheLimit)
{
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    };
    using korvane::host::settingsFileUsable;
    // An absent file is usable, since the store can create it.
    EXPECT_TRUE(settingsFileUsable(dir.filePath("absent.conf"), 10));
    // The limit is inclusive: 10 bytes pass a limit of 10, and 11 bytes fail it.
    EXPECT_TRUE(settingsFileUsable(write("ten.conf", "0123456789"), 10));
    EXPECT_FALSE(settingsFileUsable(write("eleven.conf", "0123456789A"), 10));
    // A folder at the file's path is refused.
    EXPECT_FALSE(settingsFileUsable(dir.path(), 10));
    // /dev/zero is a character device, not a regular file, so it is refused whatever its size.
    EXPECT_FALSE(settingsFileUsable("/dev/zero", 10));
    // Nothing writes to the FIFO: the check must not wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.conf")).constData(), 0600), 0);
    EXPECT_FALSE(settingsFileUsable(dir.filePath("pipe.conf"), 10));
    ASSERT_TRUE(QFile::link(dir.filePath("pipe.conf"), dir.filePath("link.conf")));
    // A symbolic link to the FIFO is refused too, so the check looks at what the link points to.
    EXPECT_FALSE(settingsFileUsable(dir.filePath("link.conf"), 10));
}

// The reason the store's channel gives for each kind of refused file, and the file it names.
TEST(HostPreferences, ARefusedSettingsFileIsNamedWithItsReason)
{
    QTemporaryDir dir;
    using korvane::host::SettingsFileProblem;
    using korvane::host::settingsFileProblem;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.conf")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("pipe.conf"), dir.filePath("link.conf")));
    {
        QFile big(dir.filePath("big.conf"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write("0123456789A");
    }
    const struct {
        QString path;
        SettingsFileProblem problem;
        const char* name;
    } cases[] = {
        {dir.filePath("absent.conf"), SettingsFileProblem::none, "none"},
        {dir.filePath("big.conf"), SettingsFileProblem::tooLarge, "tooLarge"},
        {dir.filePath("pipe.conf"), SettingsFileProblem::fifo, "fifo"},
        {dir.filePath("link.conf"), SettingsFileProblem::fifo, "fifo"},
        {dir.path(), SettingsFileProblem::folder, "folder"},
        {"/dev/zero", SettingsFileProblem::notRegular, "notRegular"},
        {dir.filePath("unreadable.conf"), SettingsFileProblem::unreadable, "unreadable"},
    };
    // The helper makes a file the process cannot read. If it reports that it cannot, the whole
    // test is skipped, because the unreadable row would have nothing to check.
    const testsupport::BlockedSettingsFile unreadable(testsupport::BlockedSettingsFile::Kind::unreadable,
        dir.filePath("unreadable.conf"), "[General]\n");
    if (!unreadable.unavailable().empty())
        GTEST_SKIP() << unreadable.unavailable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The link row expects fifo, not a link-specific problem: the target of the link decides
        // the answer.
        EXPECT_EQ(settingsFileProblem(c.path, 10), c.problem);
        EXPECT_EQ(korvane::host::settingsFileProblemName(c.problem), c.name);
    }
    // None of the rows gives unwritable, so only its name is checked here.
    EXPECT_EQ(korvane::host::settingsFileProblemName(SettingsFileProblem::unwritable), "unwritable");

    SettingsFolder folder;
    // mkpath on the application file's own path puts a folder where the file should be.
    ASSERT_TRUE(QDir().mkpath(folder.appFile()));
    Window w;
    // The refusal names the file and the problem's name as the reason.
    EXPECT_EQ(w.call("shared_preferences", "refusedSettingsFile"),
        QVariant(QVariantMap{{"file", folder.appFile()}, {"reason", QString("folder")}}));
    // Held for the session, and said not to be kept.
    EXPECT_EQ(w.call("shared_preferences", "setString", {"appTheme", "{}"}), QVariant(false));
    EXPECT_EQ(w.call("shared_preferences", "getString", {"appTheme"}).toString(), "{}");
}

// A change the store cannot keep is a refusal as well: QSettings would read the file, then drop
// every change unsaid (it replaces the file through a new one beside it). The application's file
// writable and its folder too, or, while absent, the nearest folder there is; the organisation's
// file is only ever read.
TEST(HostPreferences, ASettingsFileThatCannotKeepAChangeIsRefused)
{
    const QByteArray entry = "[General]\nappTheme=\"{\\\"themeMode\\\":\\\"dark\\\"}\"\n";
    using Kind = testsupport::BlockedSettingsFile::Kind;
    const struct {
        const char* name;
        std::optional<Kind> kind; // none: absent
        QString refused; // empty: none
    } cases[] = {
        {"absent in a writable folder", std::nullopt, ""},
        {"a file the process may not write", Kind::unwritable, "unwritable"},
        {"in a folder the process may not write", Kind::readOnlyFolder, "unwritable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFolder folder;
        // The folder for the file is created, so that only the blocked file, or its absence,
        // decides each row.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.appFile()).absolutePath()));
        std::optional<testsupport::BlockedSettingsFile> blocked;
        // If the helper cannot block the file, only that row is skipped, with a printed note, and
        // the others still run.
        if (c.kind && !blocked.emplace(*c.kind, folder.appFile(), entry).unavailable().empty()) {
            std::printf("Row \"%s\" not run: %s\n", c.name, blocked->unavailable().c_str());
            continue;
        }
        // The file keeps changes exactly when no refusal is expected.
        EXPECT_EQ(korvane::host::settingsFileKeepsChanges(folder.appFile()), c.refused.isEmpty());
        Window w;
        const QVariant refusal = w.call("shared_preferences", "refusedSettingsFile");
        // With no refusal the call gives an invalid QVariant, whose map is empty, so the reason
        // reads as an empty string.
        EXPECT_EQ(refusal.toMap().value("reason").toString(), c.refused);
        // setString answers true only when the change can be kept.
        EXPECT_EQ(w.call("shared_preferences", "setString", {"appTheme", "{}"}), QVariant(c.refused.isEmpty()));
    }
    // The organisation's file, read but never written, may be read-only.
    SettingsFolder folder;
    // The second file is the organisation's file, which the store only reads.
    const QString organisationFile = korvane::host::userSettingsFiles().at(1);
    const testsupport::BlockedSettingsFile readOnly(Kind::unwritable, organisationFile, entry);
    if (!readOnly.unavailable().empty())
        GTEST_SKIP() << readOnly.unavailable();
    Window w;
    // A read-only organisation file causes no refusal, and writes to the application's file are
    // still kept.
    EXPECT_FALSE(w.call("shared_preferences", "refusedSettingsFile").isValid());
    EXPECT_EQ(w.call("shared_preferences", "setString", {"appTheme", "{}"}), QVariant(true));
}

TEST(HostPackageInfo, AnswersNameVersionAndBuildNumber)
{
    Window w;
    QVariantMap info = w.call("package_info", "getAll").toMap();
    // Only the presence of all eight keys is checked, not their values.
    for (const char* key : {"appName", "buildNumber", "packageName", "version", "buildSignature", "installerStore", "installTime", "updateTime"})
        EXPECT_TRUE(info.contains(key)) << key;
    // The theme channel must also answer with a valid accent colour.
    EXPECT_TRUE(w.call("system_theme", "accentColor").value<QColor>().isValid());
}

// The application themes its widgets through the application palette, whose highlight is then its
// own accent (a manual orange, say): the system's accent must still be the platform's.
TEST(HostSystemTheme, TheAccentStaysThePlatformsWhateverPaletteTheApplicationSets)
{
    Window w;
    QSignalSpy events(w.channel("system_theme"), &PluginChannel::event);
    // The platform's highlight is read before the application changes the palette.
    const QColor platform = QGuiApplication::palette().color(QPalette::Highlight);
    ASSERT_EQ(w.call("system_theme", "accentColor").value<QColor>(), platform);

    const QColor orange(0xf7, 0x63, 0x0c);
    // The orange must differ from the platform's colour, or the check below would pass whatever
    // the channel did.
    ASSERT_NE(orange, platform);
    QPalette themed = QGuiApplication::palette();
    themed.setColor(QPalette::Highlight, orange);
    QApplication::setPalette(themed);
    // Posted palette-change events are delivered before the check, so any reaction to them has
    // already happened.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w.call("system_theme", "accentColor").value<QColor>(), platform);
    EXPECT_EQ(events.count(), 0) << "the application's own palette is no change of the system's accent";

    // The application's palette given up again: the platform's as before, and still no change.
    QApplication::setPalette(QPalette());
    QCoreApplication::sendPostedEvents();
    // Resetting the palette brings back the platform's highlight.
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Highlight), platform);
    EXPECT_EQ(w.call("system_theme", "accentColor").value<QColor>(), platform);
    EXPECT_EQ(events.count(), 0);
}
