#include "host_plugins.h"
#include "settings_file_check.h"

#include "shell/load_page/config_load_page.h"
#include "shell/load_page/keyboard_info_bars.h"
#include "shell/platform/platform_channel.h"
#include "shell/platform/plugin_preference_store.h"
#include "shell/settings/app_theme.h"
#include "shell/settings/app_theme_settings_repository.h"
#include "shell/settings_page/application_settings_page.h"
#include "state/settings/app_keyboard.h"
#include "settings_page_fixture.h"
#include "support/blocked_settings_file.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

using namespace korvane;
using testsupport::BlockedSettingsFile;
using testsupport::LogCapture;
using updatetest::LocaleScope;
using updatetest::PageFixture;

namespace {

// What lies at `path`, as far as anything could have changed it: kind, inode, size, modification
// time, and the bytes of a file or the names in a folder.
std::string snapshotOf(const QString& path)
{
    struct stat status { };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "absent";
    std::string shot = std::to_string(status.st_mode) + " " + std::to_string(status.st_ino) + " " + std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + "\n";
    if (S_ISREG(status.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            shot += file.readAll().toStdString();
    } else if (S_ISDIR(status.st_mode)) {
        shot += QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join("\n").toStdString();
    }
    return shot;
}

bool logged(const LogCapture& log, AppLogger::Level level, const std::string& message)
{
    const auto lines = log.lines(level);
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.message == message; });
}

// The text of the settings file notice under `root`, and its bar's title; empty when there is none.
std::pair<QString, QString> noticeIn(const QWidget& root)
{
    auto* text = root.findChild<QLabel*>("settingsFileNoticeText");
    auto* bar = text ? qobject_cast<LoadPageInfoBar*>(text->parentWidget()) : nullptr;
    if (!bar)
        return {};
    EXPECT_EQ(bar->severity(), InfoBarSeverity::warning);
    return {bar->title(), text->text()};
}

struct RefusedKind {
    const char* name;
    std::function<void(const QString& path)> make; // or, where null, made as `blocked`
    PreferenceStoreRefusal::Reason reason;
    const char* logReason;
    const char* english;
    const char* japanese;
    std::optional<BlockedSettingsFile::Kind> blocked = std::nullopt;
};

const QByteArray darkEntry = "[General]\nappTheme=\"{\\\"themeMode\\\":\\\"dark\\\"}\"\n";

} // namespace

// A settings file the store must not read (one byte over 1 MB, a FIFO, a folder), cannot read, or
// cannot keep a change in (the file or its folder not writable) is refused: the session starts
// with the defaults, the log and the load and settings pages say which file was not read, why, and
// that changes last until quit; a setter says its value is not kept; the file and its folder are
// exactly as they were when the store is gone.
TEST(RefusedSettingsFile, IsToldInTheLogAndOnThePagesAndLeftAsItIs)
{
    const RefusedKind kinds[] = {
        {"over 1 MB",
            [](const QString& path) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // Read, the entry at its start would give the dark theme.
                file.write(darkEntry + QByteArray(host::maxSettingsFileBytes + 1 - darkEntry.size(), '\n'));
            },
            PreferenceStoreRefusal::Reason::tooLarge, "larger than 1 MB", " is larger than 1 MB.",
            " は 1 MB を超えています。"},
        {"FIFO",
            [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
            PreferenceStoreRefusal::Reason::fifo, "a FIFO", " is a FIFO (named pipe), not a file.",
            " はファイルではなく FIFO（名前付きパイプ）です。"},
        {"folder",
            [](const QString& path) {
                ASSERT_TRUE(QDir().mkpath(path));
                QFile note(path + "/note.txt");
                ASSERT_TRUE(note.open(QIODevice::WriteOnly));
                note.write("mine");
            },
            PreferenceStoreRefusal::Reason::folder, "a folder", " is a folder, not a file.",
            " はファイルではなくフォルダーです。"},
        {"not readable", nullptr, PreferenceStoreRefusal::Reason::unreadable, "cannot be read: permission denied",
            " cannot be read: permission denied.", " を読み取る権限がありません。", BlockedSettingsFile::Kind::unreadable},
        {"not writable", nullptr, PreferenceStoreRefusal::Reason::unwritable, "cannot be written: permission denied",
            " cannot be written: permission denied.", " に書き込む権限がありません。", BlockedSettingsFile::Kind::unwritable},
        {"in a folder that is not writable", nullptr, PreferenceStoreRefusal::Reason::unwritable,
            "cannot be written: permission denied", " cannot be written: permission denied.", " に書き込む権限がありません。",
            BlockedSettingsFile::Kind::readOnlyFolder},
    };
    const std::string sessionOnly = "The default settings are used. Changes to the settings last until you quit the "
                                    "application. The file is left as it is.";
    const std::string sessionOnlyJa = "初期設定を使用しています。設定の変更はアプリケーションを終了するまでのみ有効です。ファイルはそのまま残されます。";
    for (const RefusedKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QTemporaryDir home;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        const QString path = host::userSettingsFiles().at(0);
        const QString folder = QFileInfo(path).absolutePath();
        ASSERT_TRUE(QDir().mkpath(folder));
        std::optional<BlockedSettingsFile> blocked;
        if (!kind.blocked)
            kind.make(path);
        else if (!blocked.emplace(*kind.blocked, path, darkEntry).unavailable().empty()) {
            std::printf("Row \"%s\" not run: %s\n", kind.name, blocked->unavailable().c_str());
            continue;
        }
        const std::string fileBefore = snapshotOf(path);
        const std::string folderBefore = snapshotOf(folder);
        const std::string file = path.toStdString();
        {
            auto& log = LogCapture::install();
            QObject engine;
            host::SharedPreferencesPlugin::registerWithRegistrar(&engine);
            auto store = std::make_shared<PluginPreferenceStore>(*PlatformChannel::find(&engine, "shared_preferences", &engine));
            EXPECT_EQ(store->refusal(), (PreferenceStoreRefusal{file, kind.reason}));
            EXPECT_TRUE(logged(log, AppLogger::Level::warning,
                "The settings file " + file + " was not read (" + kind.logReason + "): the defaults are used; changes to the settings last until quit, and the file "
                                                                                   "is left as it is"));

            PageFixture fixture({}, {"Korvane Tool", "1.4.0", "12"}, store);
            ConfigLoadPage loadPage(fixture.container);
            ApplicationSettingsPage settingsPage(fixture.container);
            const std::pair<QString, QString> english{"Your settings file was not read.",
                QString::fromStdString(file + kind.english + "\n" + sessionOnly)};
            EXPECT_EQ(noticeIn(loadPage), english);
            EXPECT_EQ(noticeIn(settingsPage), english);
            {
                LocaleScope japanese(AppLocale::ja);
                const std::pair<QString, QString> inJapanese{
                    "設定ファイルを読み込めませんでした。", QString::fromStdString(file + kind.japanese + "\n" + sessionOnlyJa)};
                EXPECT_TRUE(updatetest::waitUntil([&] { return noticeIn(loadPage) == inJapanese; })) << noticeIn(loadPage).second.toStdString();
                EXPECT_TRUE(updatetest::waitUntil([&] { return noticeIn(settingsPage) == inJapanese; }));
            }

            // The session goes on with the defaults and holds what is set, saying it is not kept.
            auto& theme = fixture.container.read<AppTheme>();
            EXPECT_EQ(theme.state(), AppThemeSettings());
            theme.setThemeMode(ThemeMode::dark);
            EXPECT_EQ(theme.state().themeMode(), ThemeMode::dark);
            EXPECT_TRUE(logged(log, AppLogger::Level::warning,
                "Stored appTheme is kept until quit only: the settings file " + file + " was not read"));
            fixture.container.read<AppKeyboard>().setPlatform(AppKeyboardPlatform::windows);
            EXPECT_TRUE(logged(log, AppLogger::Level::warning,
                "Stored appKeyboard is kept until quit only: the settings file " + file + " was not read"));
            EXPECT_EQ(store->getString("appKeyboard"), R"({"keyboardLayoutType":"auto","platform":"windows"})");
            EXPECT_FALSE(AppThemeSettingsRepository(*store).save(AppThemeSettings()));
            EXPECT_EQ(engine.findChild<host::PluginChannel*>("shared_preferences")->handle("setString", {"appTheme", "{}"}),
                QVariant(false));
        }
        // The store is gone and has written whatever it was going to.
        EXPECT_EQ(snapshotOf(path), fileBefore);
        EXPECT_EQ(snapshotOf(folder), folderBefore);
    }
}

// A settings file the store may read is no refusal: no notice, and what is set is kept.
TEST(RefusedSettingsFile, AUsableFileShowsNoNoticeAndKeepsWhatIsSet)
{
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    const QString path = host::userSettingsFiles().at(0);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(darkEntry);
    }
    QObject engine;
    host::SharedPreferencesPlugin::registerWithRegistrar(&engine);
    auto store = std::make_shared<PluginPreferenceStore>(*PlatformChannel::find(&engine, "shared_preferences", &engine));
    EXPECT_EQ(store->refusal(), std::nullopt);
    PageFixture fixture({}, {"Korvane Tool", "1.4.0", "12"}, store);
    ConfigLoadPage loadPage(fixture.container);
    EXPECT_EQ(noticeIn(loadPage), (std::pair<QString, QString>{}));
    EXPECT_EQ(fixture.container.read<AppTheme>().state().themeMode(), ThemeMode::dark);
    EXPECT_TRUE(AppThemeSettingsRepository(*store).save(AppThemeSettings()));
}
