#include "keyboard/files/file_reader.h"

#include <QFile>
#include <QStringDecoder>

#include "keyboard/files/file_system_error.h"
#include "model/json_read_error.h"

namespace korvane {

namespace {

[[noreturn]] void tooLarge(const QString& path, qint64 size, qint64 maxBytes) {
  throw JsonLimitError(("Cannot read file " + path + ": the file is " + QString::number(size) +
                        " bytes, more than the " + QString::number(maxBytes) + " bytes this reader accepts")
                           .toStdString());
}

}  // namespace

bool isUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  return !decoder.hasError();
}

std::string readUtf8File(const QString& path, qint64 maxBytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw FileSystemError(("Cannot open file " + path + ": " + file.errorString()).toStdString());
  if (file.size() > maxBytes) tooLarge(path, file.size(), maxBytes);
  // One byte more than allowed tells a file that grew since its size was read.
  const QByteArray bytes = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError)
    throw FileSystemError(("Cannot read file " + path + ": " + file.errorString()).toStdString());
  if (bytes.size() > maxBytes) tooLarge(path, bytes.size(), maxBytes);
  if (!isUtf8(bytes))
    throw FileSystemError(("Cannot read file " + path + ": the file is not UTF-8 text").toStdString());
  return bytes.toStdString();
}

}  // namespace korvane
