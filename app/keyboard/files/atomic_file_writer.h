#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

namespace korvane {

using SaveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;

// Writes the bytes to a temporary file beside the target and renames it over the target only
// once every byte is written, so a failed save leaves what was there untouched; first removes
// what interrupted saves of the same file left behind. Throws FileSystemError. The factory lets
// tests hand in a save file that fails on purpose.
void writeFileAtomically(const QString& path, const QByteArray& bytes, const SaveFileFactory& factory = {});

}  // namespace korvane
