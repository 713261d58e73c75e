#include "keyboard/files/file_reader.h"

#include <QFile>
#include <QStringDecoder>

#include "keyboard/files/file_system_error.h"

namespace korvane {

std::string readUtf8File(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw FileSystemError(("Cannot open file " + path + ": " + file.errorString()).toStdString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw FileSystemError(("Cannot read file " + path + ": " + file.errorString()).toStdString());
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError())
    throw FileSystemError(("Cannot read file " + path + ": the file is not UTF-8 text").toStdString());
  return bytes.toStdString();
}

}  // namespace korvane
