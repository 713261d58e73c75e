#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace korvane {

// The whole file as UTF-8 text; throws FileSystemError when it cannot be read, is no regular file
// or is not UTF-8, and JsonLimitError, before reading it, when it holds more than maxBytes.
std::string readUtf8File(const QString& path, qint64 maxBytes);

// Whether the bytes are valid UTF-8 text.
bool isUtf8(const QByteArray& bytes);

} // namespace korvane
