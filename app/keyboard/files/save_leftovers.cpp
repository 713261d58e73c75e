#include "keyboard/files/save_leftovers.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <memory>

#include "log/app_logger.h"

namespace korvane {

namespace {

// Enough of a save's first bytes to tell its leftovers from other files of a similar name.
constexpr qsizetype comparedBytes = 16;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isLeftoverName(const char* entry, const QByteArray& target) {
  const std::size_t length = std::strlen(entry);
  if (length != static_cast<std::size_t>(target.size()) + 7) return false;
  if (std::memcmp(entry, target.constData(), static_cast<std::size_t>(target.size())) != 0) return false;
  if (entry[target.size()] != '.') return false;
  for (std::size_t i = static_cast<std::size_t>(target.size()) + 1; i < length; ++i)
    if (!isLetter(entry[i])) return false;
  return true;
}

// Whether the file's first bytes are those of `bytes` (an empty file is a save killed at once).
bool beginsLike(int folder, const char* entry, const struct stat& seen, const QByteArray& bytes) {
  const int fd = ::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  char head[comparedBytes];
  ssize_t got = -1;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_ino == seen.st_ino &&
      status.st_dev == seen.st_dev)
    got = ::read(fd, head, sizeof head);
  ::close(fd);
  if (got < 0) return false;
  const auto compared = static_cast<std::size_t>(std::min<qsizetype>(got, bytes.size()));
  return got == 0 || (compared > 0 && std::memcmp(head, bytes.constData(), compared) == 0);
}

}  // namespace

void removeSaveLeftovers(const QString& path, const QByteArray& bytes, std::chrono::system_clock::time_point now,
                         std::chrono::seconds minAge) {
  const QFileInfo target(path);
  const QByteArray name = QFile::encodeName(target.fileName());
  const QByteArray folderName = QFile::encodeName(target.absolutePath());
  const int folder = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;  // The save itself reports a folder it cannot use.
  const int listed = ::dup(folder);
  std::unique_ptr<DIR, int (*)(DIR*)> entries(listed >= 0 ? ::fdopendir(listed) : nullptr, &::closedir);
  if (!entries) {
    if (listed >= 0) ::close(listed);
    ::close(folder);
    return;
  }
  while (const dirent* entry = ::readdir(entries.get())) {
    if (!isLeftoverName(entry->d_name, name)) continue;
    struct stat status {};
    if (::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
      continue;
    if (now - std::chrono::system_clock::from_time_t(status.st_mtime) < minAge ||
        !beginsLike(folder, entry->d_name, status, bytes))
      continue;
    const std::string leftover = (target.absolutePath() + "/" + QFile::decodeName(entry->d_name)).toStdString();
    const int removed = ::unlinkat(folder, entry->d_name, 0);
    const int error = errno;
    if (removed == 0)
      appLogger().info("Removed the leftover of an interrupted save: " + leftover);
    else
      appLogger().warning("Cannot remove the leftover of an interrupted save: " + leftover, std::strerror(error));
  }
  ::close(folder);
}

}  // namespace korvane
