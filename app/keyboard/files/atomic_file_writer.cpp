#include "keyboard/files/atomic_file_writer.h"

#include "keyboard/files/file_system_error.h"

namespace korvane {

namespace {

constexpr qint64 chunkSize = 16 * 1024;

[[noreturn]] void fail(QSaveFile& file, const QString& path, const QString& reason) {
  file.cancelWriting();
  throw FileSystemError(("Cannot write file " + path + ": " + reason).toStdString());
}

}  // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes, const SaveFileFactory& factory) {
  std::unique_ptr<QSaveFile> file = factory ? factory(path) : std::make_unique<QSaveFile>(path);
  // Without this Qt writes straight into the target where it cannot make a temporary file.
  file->setDirectWriteFallback(false);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw FileSystemError(("Cannot write file " + path + ": " + file->errorString()).toStdString());
  for (qint64 offset = 0; offset < bytes.size(); offset += chunkSize) {
    const qint64 length = std::min(chunkSize, bytes.size() - offset);
    if (file->write(bytes.constData() + offset, length) != length) fail(*file, path, file->errorString());
  }
  if (!file->commit()) throw FileSystemError(("Cannot write file " + path + ": " + file->errorString()).toStdString());
}

}  // namespace korvane
