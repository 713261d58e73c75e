#include "shell/files/qt_file_dialogs.h"

#include <QFileDialog>
#include <QPromise>

#include <memory>

namespace korvane {

namespace {

QString nameFilter(const FileTypeGroup& type) {
  QStringList patterns;
  for (const QString& extension : type.extensions) patterns << "*." + extension;
  return type.label + " (" + patterns.join(' ') + ")";
}

QFuture<std::optional<QString>> runDialog(QFileDialog* dialog) {
  auto promise = std::make_shared<QPromise<std::optional<QString>>>();
  promise->start();
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Qt's own size leaves the date column and the side bar cut, the more so with Japanese texts.
  dialog->resize(dialog->sizeHint().expandedTo(QSize(820, 520)));
  QObject::connect(dialog, &QFileDialog::finished, dialog, [promise, dialog](int result) {
    const QStringList chosen = dialog->selectedFiles();
    if (result == QDialog::Accepted && !chosen.isEmpty())
      promise->addResult(std::optional<QString>(chosen.first()));
    else
      promise->addResult(std::optional<QString>());
    promise->finish();
  });
  dialog->open();
  return promise->future();
}

}  // namespace

QtFileDialogs::QtFileDialogs(QWidget* parent) : parent_(parent) {}

QFuture<std::optional<QString>> QtFileDialogs::chooseSaveLocation(const FileTypeGroup& type,
                                                                  const QString& suggestedName) {
  auto* dialog = new QFileDialog(parent_, QString(), suggestedName, nameFilter(type));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  if (!type.extensions.isEmpty()) dialog->setDefaultSuffix(type.extensions.first());
  return runDialog(dialog);
}

QFuture<std::optional<QString>> QtFileDialogs::chooseFileToOpen(const FileTypeGroup& type) {
  auto* dialog = new QFileDialog(parent_, QString(), QString(), nameFilter(type));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return runDialog(dialog);
}

}  // namespace korvane
