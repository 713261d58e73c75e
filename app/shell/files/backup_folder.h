#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <string>
#include <vector>

namespace korvane {

class PreferenceStore;

// The folder of the last backup file chosen in the open or save dialog, in the store entry
// "backupFolder"; the dialogs open there next time.
struct BackupFolder {
    static constexpr const char* storeKey = "backupFolder";

    std::string folder;

    static BackupFolder fromJson(const nlohmann::ordered_json& json, std::vector<std::string>* problems);
    nlohmann::ordered_json toJson() const;
};

// Where the dialogs start: the stored folder while it exists, else the documents folder, else home.
QString backupStartFolder(const PreferenceStore& store);
// Keeps the folder of a file the user chose.
void rememberBackupFolder(PreferenceStore& store, const QString& chosenFile);

} // namespace korvane
