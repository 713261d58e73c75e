#include "keyboard/files/atomic_file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include "keyboard/files/file_system_error.h"
#include "keyboard/files/save_leftovers.h"

namespace korvane {

namespace {

constexpr qint64 chunkSize = 16 * 1024;

[[noreturn]] void fail(QSaveFile& file, const QString& path, const QString& reason) {
  file.cancelWriting();
  throw FileSystemError(("Cannot write file " + path + ": " + reason).toStdString());
}

// A write that stopped short sets no reason of Qt's ("Unknown error"); the disk being full is then
// the likely one, and is said only when the disk confirms it.
QString writeFailure(const QSaveFile& file, const QString& path, qint64 written, qint64 total) {
  const QString reason = file.errorString();
  if (reason != QFile().errorString()) return reason;
  const QStorageInfo storage(QFileInfo(path).absolutePath());
  if (storage.isValid() && storage.bytesAvailable() < total - written) return QString::fromLocal8Bit(std::strerror(ENOSPC));
  return QString("only %1 of %2 bytes were written").arg(written).arg(total);
}

}  // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes, const SaveFileFactory& factory) {
  removeSaveLeftovers(path, bytes, std::chrono::system_clock::now());
  std::unique_ptr<QSaveFile> file = factory ? factory(path) : std::make_unique<QSaveFile>(path);
  // Without this Qt writes straight into the target where it cannot make a temporary file.
  file->setDirectWriteFallback(false);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw FileSystemError(("Cannot write file " + path + ": " + file->errorString()).toStdString());
  qint64 offset = 0;
  while (offset < bytes.size()) {
    const qint64 written = file->write(bytes.constData() + offset, std::min(chunkSize, bytes.size() - offset));
    // After a short write the next call reports the reason, so only "nothing written" ends here.
    if (written <= 0) fail(*file, path, writeFailure(*file, path, offset, bytes.size()));
    offset += written;
  }
  if (!file->commit()) throw FileSystemError(("Cannot write file " + path + ": " + file->errorString()).toStdString());
}

}  // namespace korvane
