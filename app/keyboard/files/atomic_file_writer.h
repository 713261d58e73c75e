#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

namespace korvane {

// Makes the device the bytes go through; it is opened on the temporary file, whose path it is given.
using SaveFileFactory = std::function<std::unique_ptr<QFile>(const QString& temporaryPath)>;

// Writes the bytes to a temporary file of this program's own beside the target (named as
// save_leftovers.h says and locked while it is written) and renames it over the target only once
// every byte is on disk, so a failed save leaves what was there untouched and touches no other
// file. A link chosen as the target is followed: the file it leads to is replaced, with its
// permissions kept. First removes what killed saves of the same file left behind. Throws
// FileSystemError. The factory lets tests hand in a device that fails on purpose.
void writeFileAtomically(const QString& path, const QByteArray& bytes, const SaveFileFactory& factory = {});

} // namespace korvane
