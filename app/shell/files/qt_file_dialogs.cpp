#include "shell/files/qt_file_dialogs.h"

#include "shell/files/backup_folder.h"
#include "state/settings/preference_store.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPromise>
#include <QSettings>
#include <QStandardPaths>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

#include <memory>

namespace korvane {

namespace {

QString nameFilter(const FileTypeGroup& type)
{
    QStringList patterns;
    for (const QString& extension : type.extensions)
        patterns << "*." + extension;
    return type.label + " (" + patterns.join(' ') + ")";
}

// Qt's file dialog reads and writes what it saw (folders visited, side bar, columns) in a file that
// every Qt program of the user shares, ~/.config/QtProject.conf, as it is made and as it goes. For
// that moment Qt's own user settings are moved to this program's configuration folder, so the
// file it keeps there is one of this program's own. Only the UI thread makes settings after
// start-up (the store makes its own first), so nothing else is made in that moment.
class OwnQtSettings {
public:
    OwnQtSettings()
        : shared_(QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, probeName).fileName()).absolutePath())
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    }
    ~OwnQtSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, shared_); }
    OwnQtSettings(const OwnQtSettings&) = delete;
    OwnQtSettings& operator=(const OwnQtSettings&) = delete;

private:
    // A name no file has: the store reads nothing, its file name tells the folder.
    static constexpr const char* probeName = "korvane-settings-folder-probe";
    QString shared_;
};

QFileDialog* makeDialog(QWidget* window, const QString& folder, const QString& filter)
{
    OwnQtSettings own;
    return new QFileDialog(window, QString(), folder, filter);
}

// Qt's columns are narrower than what they hold (a size, a type, a date came out cut, and the side
// bar's "Computer" in Japanese): each folder shown gives the side bar, size, type and date their
// whole width and the name the room left. The user can still resize them.
void fitColumns(QFileDialog* dialog)
{
    auto* view = dialog->findChild<QTreeView*>();
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* splitter = dialog->findChild<QSplitter*>();
    if (!view || !model)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view, splitter] {
        if (splitter && splitter->count() == 2) {
            if (auto* side = qobject_cast<QAbstractItemView*>(splitter->widget(0))) {
                QList<int> sizes = splitter->sizes();
                const int wanted = side->sizeHintForColumn(0) + 2 * side->frameWidth() + 4;
                if (sizes[0] < wanted && sizes[0] + sizes[1] > 2 * wanted) {
                    sizes[1] -= wanted - sizes[0];
                    sizes[0] = wanted;
                    splitter->setSizes(sizes);
                }
            }
        }
        QHeaderView* header = view->header();
        int others = 0;
        for (int column = 1; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            view->resizeColumnToContents(column);
            others += header->sectionSize(column);
        }
        const int nameWanted = std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(0), header->sectionSizeHint(0));
        header->resizeSection(0, std::max(std::min(nameWanted, 240), view->viewport()->width() - others));
    });
}

} // namespace

QtFileDialogs::QtFileDialogs(QWidget* window, std::shared_ptr<PreferenceStore> store)
    : window_(window)
    , store_(std::move(store))
{
}

QString QtFileDialogs::startFolder() const
{
    return store_ ? backupStartFolder(*store_) : QDir::homePath();
}

QFuture<std::optional<QString>> QtFileDialogs::run(QFileDialog* dialog)
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    // Qt's own size leaves the date column and the side bar cut, the more so with Japanese texts.
    dialog->resize(dialog->sizeHint().expandedTo(QSize(820, 520)));
    fitColumns(dialog);
    std::shared_ptr<PreferenceStore> store = store_;
    QObject::connect(dialog, &QFileDialog::finished, dialog, [promise, dialog, store](int result) {
        const QStringList chosen = dialog->selectedFiles();
        if (result == QDialog::Accepted && !chosen.isEmpty()) {
            if (store)
                rememberBackupFolder(*store, chosen.first());
            promise->addResult(std::optional<QString>(chosen.first()));
        } else {
            promise->addResult(std::optional<QString>());
        }
        promise->finish();
        // Not Qt's delete on close: the dialog writes what it saw as it goes, and that must be
        // while its settings are this program's own.
        QMetaObject::invokeMethod(dialog, [dialog] {
            OwnQtSettings own;
            delete dialog;
        }, Qt::QueuedConnection);
    });
    dialog->open();
    return promise->future();
}

QFuture<std::optional<QString>> QtFileDialogs::chooseSaveLocation(const FileTypeGroup& type,
    const QString& suggestedName)
{
    const QString start = QFileInfo(suggestedName).isAbsolute() ? suggestedName : QDir(startFolder()).filePath(suggestedName);
    auto* dialog = makeDialog(window_, start, nameFilter(type));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!type.extensions.isEmpty())
        dialog->setDefaultSuffix(type.extensions.first());
    return run(dialog);
}

QFuture<std::optional<QString>> QtFileDialogs::chooseFileToOpen(const FileTypeGroup& type)
{
    auto* dialog = makeDialog(window_, startFolder(), nameFilter(type));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

} // namespace korvane
