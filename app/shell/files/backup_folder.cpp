/*
 * Keeps the folder in which the backup file dialogs open and reads it back, stored as a small JSON
 * object through the settings entry helpers. rememberBackupFolder saves the folder of a chosen
 * file, and backupStartFolder reads it back, falling back when the stored folder no longer fits.
 */
#include "shell/files/backup_folder.h"

#include "state/settings/settings_entry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvane {

BackupFolder BackupFolder::fromJson(const nlohmann::ordered_json& json, std::vector<std::string>* problems)
{
    BackupFolder record;
    const auto found = json.find("folder");
    // A missing key is not a problem: the record keeps an empty folder.
    if (found == json.end())
        return record;
    if (found->is_string())
        record.folder = found->get<std::string>();
    else if (problems)
        problems->push_back("folder: " + found->dump());
    return record;
}

nlohmann::ordered_json BackupFolder::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["folder"] = folder;
    return json;
}

QString backupStartFolder(const PreferenceStore& store)
{
    const QString kept = QString::fromStdString(loadSettingsEntry<BackupFolder>(store, BackupFolder::storeKey).folder);
    // An empty, relative or no longer existing folder falls through to the documents folder.
    if (!kept.isEmpty() && QFileInfo(kept).isAbsolute() && QFileInfo(kept).isDir())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberBackupFolder(PreferenceStore& store, const QString& chosenFile)
{
    // For example, "/data/keys/layout.json" gives "/data/keys".
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (folder.isEmpty())
        return;
    saveSettingsEntry(store, BackupFolder::storeKey, BackupFolder{folder.toStdString()});
}

} // namespace korvane
