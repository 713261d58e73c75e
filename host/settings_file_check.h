#pragma once

#include <QString>
#include <QStringList>

namespace korvane::host {

// A settings file holds two short entries; far larger is no file of ours and is not read at all.
inline constexpr qint64 maxSettingsFileBytes = 1024 * 1024;

// The user's own files the default preference store reads, the application's and the
// organisation's, found without reading them.
QStringList userSettingsFiles();

// Why the store may not read a settings file; none when it may.
enum class SettingsFileProblem { none,
    tooLarge,
    fifo,
    folder,
    notRegular,
    unreadable,
    unwritable };

// Whether the store may read the file: absent (it is made on the first write), or a regular file
// of at most maxBytes that it may open for reading. Checked on the opened descriptor, without
// waiting, so a FIFO or a device in its place is refused rather than waited on.
SettingsFileProblem settingsFileProblem(const QString& path, qint64 maxBytes = maxSettingsFileBytes);
// Whether a change can be kept in the file the store writes: the file writable and its folder
// too (a change is saved beside it and renamed over it), or, while absent, the nearest folder on
// its path. Else the store would drop every change while saying it was kept. Nothing is written
// to find out.
bool settingsFileKeepsChanges(const QString& path);
inline bool settingsFileUsable(const QString& path, qint64 maxBytes = maxSettingsFileBytes)
{
    return settingsFileProblem(path, maxBytes) == SettingsFileProblem::none;
}

// "tooLarge", "fifo", "folder", "notRegular", "unreadable", "unwritable": the problem as the
// store's channel names it.
QString settingsFileProblemName(SettingsFileProblem problem);

} // namespace korvane::host
