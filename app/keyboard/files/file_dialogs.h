#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {

// One entry of a dialog's file-type list.
struct FileTypeGroup {
    QString label;
    QStringList mimeTypes;
    QStringList extensions; // without the dot
};

// The platform's open and save dialogs. Both answer on the UI thread; none means the user
// closed the dialog without a choice. The shell passes Qt's dialogs, tests a scripted fake.
class FileDialogs {
public:
    static constexpr const char* providerName = "fileDialogsProvider";

    virtual ~FileDialogs() = default;
    virtual QFuture<std::optional<QString>> chooseSaveLocation(const FileTypeGroup& type, const QString& suggestedName) = 0;
    virtual QFuture<std::optional<QString>> chooseFileToOpen(const FileTypeGroup& type) = 0;
};

} // namespace korvane
