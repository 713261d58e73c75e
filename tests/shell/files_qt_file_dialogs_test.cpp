/*
 * Tests the file chooser built on Qt's own dialog. Each choose call returns a future that stays
 * unfinished while a non-blocking QFileDialog is shown, so every test polls for the visible
 * dialog, checks how it was set up, accepts or rejects it, and waits for the future. The tests
 * cover name filters and the save suffix, ownership and modality, the remembered start folder kept
 * in a preference store, the widths of the detail columns, and keeping Qt's shared settings file
 * untouched.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QSettings>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <QUrl>
#include <QTemporaryDir>
#include <QTest>

#include "shell/files/qt_file_dialogs.h"
#include "state/settings/in_memory_preference_store.h"

#include <QDir>
#include <QStandardPaths>
#include <QWindow>

#include <functional>

using namespace korvane;

namespace {

// A file type with a display name, a MIME type and one suffix, which the dialog shows as the
// single filter "name (*.config)".
const FileTypeGroup configType{"Korvane Configuration File", {"application/json"}, {"config"}};

// Polls the top-level widgets until a visible QFileDialog appears; if several are visible, the
// last one listed wins, and on timeout the result is nullptr.
QFileDialog* openDialog()
{
    QFileDialog* found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                found = dialog;
        return found != nullptr;
    });
    return shown ? found : nullptr;
}

TEST(QtFileDialogs, aClosedDialogAnswersNone)
{
    QtFileDialogs dialogs;
    auto future = dialogs.chooseFileToOpen(configType);
    // The future is still pending here because the dialog does not block; it only runs while
    // qWaitFor turns the event loop.
    EXPECT_FALSE(future.isFinished());
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Korvane Configuration File (*.config)"});
    // Rejecting answers the future with nullopt, not an empty path.
    dialog->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }));
    EXPECT_EQ(future.result(), std::nullopt);
}

TEST(QtFileDialogs, theSaveDialogOffersTheSuggestedNameAndAnswersTheChosenPath)
{
    QTemporaryDir dir;
    QtFileDialogs dialogs;
    // The suggested name has no suffix; the check on defaultSuffix below is what makes "config"
    // get added to a bare name.
    auto future = dialogs.chooseSaveLocation(configType, dir.filePath("KORVANE_US_2024-05-01_12-30-45"));
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), "config");
    dialog->selectFile(dir.filePath("mine.config"));
    // accept() is called through QDialog, where it is public; the virtual call still runs the file
    // dialog's own accept, which takes the selected file.
    static_cast<QDialog*>(dialog)->accept();
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }));
    ASSERT_TRUE(future.result().has_value());
    EXPECT_EQ(QFileInfo(*future.result()).fileName(), "mine.config");
}

} // namespace

namespace {

// Owned by the window they are opened for: the window system keeps them in front of it.
TEST(QtFileDialogs, BothDialogsAreTransientForTheWindowAndModalForIt)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The dialogs are given the window, so each one is parented to it.
    QtFileDialogs dialogs(&window);
    // The same QtFileDialogs object opens an open dialog and then a save dialog, and each must be
    // set up the same way.
    for (bool save : {false, true}) {
        auto future = save ? dialogs.chooseSaveLocation(configType, "name") : dialogs.chooseFileToOpen(configType);
        QFileDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &window);
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), window.windowHandle()) << (save ? "save" : "open");
        // WindowModal blocks only the parent window, not the whole application.
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        dialog->reject();
        ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }));
    }
}

// They start in the folder of the last backup chosen, kept in the settings; without one, or when it
// is gone, in the documents folder or home, never in the process's working folder.
TEST(QtFileDialogs, DialogsStartInTheFolderOfTheLastBackupElseDocumentsOrHome)
{
    QTemporaryDir working, first, second;
    const QString previousWorking = QDir::currentPath();
    // The working folder is moved to a fresh temporary folder, so a dialog that starts there would
    // show up as a mismatch.
    QDir::setCurrent(working.path());
    auto store = std::make_shared<InMemoryPreferenceStore>();
    QtFileDialogs dialogs(nullptr, store);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected fallback is the documents folder if it exists as a folder, else home.
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    // Returns the dialog's start folder in canonical form, so symlinked temporary paths compare
    // equal; the placeholder strings turn a missing or unfinished dialog into a readable failed
    // comparison.
    const auto startOf = [&](bool save, const std::function<void(QFileDialog*)>& close) {
        auto future = save ? dialogs.chooseSaveLocation(configType, "KORVANE_US_2024-05-01_12-30-45")
                           : dialogs.chooseFileToOpen(configType);
        QFileDialog* dialog = openDialog();
        if (!dialog)
            return QString("<no dialog>");
        const QString start = QDir(dialog->directory()).canonicalPath();
        close(dialog);
        if (!QTest::qWaitFor([&] { return future.isFinished(); }))
            return QString("<not finished>");
        return start;
    };
    const auto cancel = [](QFileDialog* dialog) { dialog->reject(); };
    const auto choose = [](const QString& path) {
        return [path](QFileDialog* dialog) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        };
    };

    // The six steps depend on their order, because each chosen file moves the stored folder. With
    // nothing stored, the open starts in the fallback. The save also starts in the fallback and
    // stores "first". A cancelled open starts in "first" and changes nothing. The open that
    // chooses old.config starts in "first" and stores "second". The cancelled save then starts in
    // "second".
    EXPECT_EQ(startOf(false, cancel), QDir(fallback).canonicalPath());
    EXPECT_EQ(startOf(true, choose(first.filePath("backup.config"))), QDir(fallback).canonicalPath());
    EXPECT_EQ(startOf(false, cancel), QDir(first.path()).canonicalPath()) << "the save's folder";
    // An empty file is created so that the open dialog has a real file to choose.
    QFile existing(second.filePath("old.config"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    EXPECT_EQ(startOf(false, choose(existing.fileName())), QDir(first.path()).canonicalPath());
    EXPECT_EQ(startOf(true, cancel), QDir(second.path()).canonicalPath()) << "the open's folder";
    // The folder is stored as a JSON object under the key "folder", with the path as the temporary
    // folder gave it, not canonicalised.
    EXPECT_EQ(store->getString("backupFolder"), std::optional<std::string>(R"({"folder":")" + second.path().toStdString() + R"("})"));

    // A stored folder that does not exist falls back as if nothing were stored.
    store->setString("backupFolder", R"({"folder":"/no/such/folder"})");
    EXPECT_EQ(startOf(false, cancel), QDir(fallback).canonicalPath());
    QDir::setCurrent(previousWorking);
}

} // namespace

namespace {

// The side bar's places, size, type and date show whole in the detail view, the name column takes
// the room left.
TEST(QtFileDialogs, TheDetailColumnsShowWhatTheyHoldWhole)
{
    QTemporaryDir dir;
    for (const char* name : {"backup-40.config", "KORVANE_US_2024-05-01_12-30-45.config"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Both files hold 47,500 bytes, so the size column has content, and one file has a long
        // name.
        file.write(QByteArray(47'500, 'x'));
    }
    QtFileDialogs dialogs;
    auto future = dialogs.chooseSaveLocation(configType, dir.filePath("name"));
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Detail mode is forced so that the header's size, type and date columns are in use.
    dialog->setViewMode(QFileDialog::Detail);
    // A place with a long name in the side bar, wider than Qt gives it.
    const QString place = dir.filePath("a folder of backups with a long name");
    ASSERT_TRUE(QDir().mkpath(place));
    dialog->setSidebarUrls({QUrl::fromLocalFile(QDir::homePath()), QUrl::fromLocalFile(place)});
    auto* tree = dialog->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    QHeaderView* header = tree->header();
    const QAbstractItemView* view = tree;
    // A column counts as whole when its section is at least as wide as the larger of its content's
    // width and its header's width.
    const auto whole = [&](int column) {
        return header->sectionSize(column) >= std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
    };
    // Wait for the rows of the two files and the folder, and the widths they are given.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // Three rows are the two files plus the folder made above; the widths are only set after
        // the model has listed them, hence the wait.
        return tree->model()->rowCount(tree->rootIndex()) == 3 && whole(1) && whole(2) && whole(3);
    })) << header->sectionSize(1) << " " << header->sectionSize(2) << " " << header->sectionSize(3);
    // The name column takes what is left, so it is only required to reach its content width,
    // capped at 240.
    EXPECT_GE(header->sectionSize(0), std::min(view->sizeHintForColumn(0), 240));
    auto* splitter = dialog->findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    // The splitter's first widget is the side bar of places.
    auto* side = qobject_cast<QAbstractItemView*>(splitter->widget(0));
    ASSERT_NE(side, nullptr);
    // The side bar's viewport must fit its widest entry, the long place name.
    EXPECT_GE(side->viewport()->width(), side->sizeHintForColumn(0));
    dialog->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }));
}

} // namespace

namespace {

// What Qt's dialog saw is kept in a file of this program's own, not in the file every Qt program
// of the user shares, which stays as it is; Qt's settings are where they were afterwards.
TEST(QtFileDialogs, TheDialogsLeaveTheSettingsFileOfAllQtProgramsAlone)
{
    QTemporaryDir home;
    const QString shared = home.filePath("config");
    ASSERT_TRUE(QDir().mkpath(shared));
    // User-scope native settings are redirected into the temporary folder, which stands in for the
    // config folder that all Qt programs share.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, shared);
    const QByteArray others = "[FileDialog]\nhistory=file:///home/someone/elsewhere\nsidebarWidth=150\n";
    QFile sharedFile(shared + "/QtProject.conf");
    ASSERT_TRUE(sharedFile.open(QIODevice::WriteOnly));
    sharedFile.write(others);
    sharedFile.close();
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/QtProject.conf";
    // The program's own file is removed first, so that finding it afterwards proves the dialogs
    // wrote it.
    QFile::remove(own);

    QTemporaryDir folder;
    QtFileDialogs dialogs;
    for (bool save : {false, true}) {
        auto future = save ? dialogs.chooseSaveLocation(configType, folder.filePath("name")) : dialogs.chooseFileToOpen(configType);
        QPointer<QFileDialog> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
        // The wait also covers the dialog being deleted, so that anything it writes on the way out
        // is on disk before the files are read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished() && dialog.isNull(); }));
    }
    ASSERT_TRUE(sharedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(sharedFile.readAll(), others);
    // No other file, hidden ones included, appeared in the shared folder.
    EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden), QStringList{"QtProject.conf"});
    EXPECT_TRUE(QFileInfo(own).isFile()) << qPrintable(own);
    // After the dialogs, QSettings still resolves user-scope native files to the redirected
    // folder.
    EXPECT_EQ(QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, "any").fileName()).absolutePath(), shared);
    QFile::remove(own);
}

} // namespace
