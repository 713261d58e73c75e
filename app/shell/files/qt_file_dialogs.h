#pragma once

#include <QPointer>
#include <QWidget>

class QFileDialog;

#include <memory>

#include "keyboard/files/file_dialogs.h"

namespace korvane {

class PreferenceStore;

// The file dialogs of the product: Qt's window-modal dialogs, shown without blocking the event loop.
// Owned by `window`, so the window system keeps them in front of it; with a store they open in the
// folder of the last backup chosen and remember the next one.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* window = nullptr, std::shared_ptr<PreferenceStore> store = nullptr);

    QFuture<std::optional<QString>> chooseSaveLocation(const FileTypeGroup& type, const QString& suggestedName) override;
    QFuture<std::optional<QString>> chooseFileToOpen(const FileTypeGroup& type) override;

private:
    QString startFolder() const;
    QFuture<std::optional<QString>> run(QFileDialog* dialog);

    QPointer<QWidget> window_;
    std::shared_ptr<PreferenceStore> store_;
};

} // namespace korvane
