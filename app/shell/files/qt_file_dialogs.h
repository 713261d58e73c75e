#pragma once

#include <QPointer>
#include <QWidget>

#include "keyboard/files/file_dialogs.h"

namespace korvane {

// The file dialogs of the product: Qt's window-modal dialogs, shown without blocking the event loop.
class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr);

  QFuture<std::optional<QString>> chooseSaveLocation(const FileTypeGroup& type, const QString& suggestedName) override;
  QFuture<std::optional<QString>> chooseFileToOpen(const FileTypeGroup& type) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace korvane
