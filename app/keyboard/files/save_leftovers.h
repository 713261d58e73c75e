#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <optional>

namespace korvane {

// A save writes its bytes to a temporary file beside the target first and renames that over the
// target. The temporary file has a name only this program makes: hidden, with the target's name,
// a marker, the id of the process writing it and a random tag of 8 of [0-9a-z]:
// ".<target name>.korvane-save-<pid>-<tag>". A target name too long for that is cut at a
// character so that the whole fits a file system's 255 bytes.
QByteArray saveTemporaryName(const QString& targetName, pid_t writer, const QByteArray& tag);

// The process that made the temporary file of that name for the target, or none when the name is
// not one of a temporary file of the target's saves.
std::optional<pid_t> saveTemporaryWriter(const QByteArray& entryName, const QString& targetName);

// Removes what killed saves of the target left beside it. A file goes only when all of these
// hold: its name is a temporary file's of the target (above), it is a regular file (links are
// never followed) of this user, the process named in it is gone, and no one holds the lock that
// every save holds on its temporary file until it has renamed it. A running save anywhere, even
// one in another process namespace or on another machine sharing the folder, keeps its file;
// a reused process id only keeps a leftover longer. Failures are logged, never thrown.
void removeSaveLeftovers(const QString& path);

} // namespace korvane
