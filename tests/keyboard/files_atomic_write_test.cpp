#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

#include "keyboard/files/atomic_file_writer.h"
#include "keyboard/files/file_reader.h"
#include "keyboard/files/file_system_error.h"
#include "keyboard/files/save_leftovers.h"

using namespace korvane;

namespace {

// A save file whose disk "fills up" after a given number of bytes.
class FailingSaveFile : public QSaveFile {
 public:
  FailingSaveFile(const QString& path, qint64 failAfter) : QSaveFile(path), budget_(failAfter) {}

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    if (length > budget_) {
      setErrorString("No space left on device");
      return -1;
    }
    budget_ -= length;
    return QSaveFile::writeData(data, length);
  }

 private:
  qint64 budget_;
};

// A save file on a disk that fills up as the system reports it: a write that runs into the end
// stops short without an error, and only the next one fails, with the reason.
class ShortWriteSaveFile : public QSaveFile {
 public:
  ShortWriteSaveFile(const QString& path, qint64 room) : QSaveFile(path), room_(room) {}

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    if (room_ == 0) {
      setErrorString("No space left on device");
      return -1;
    }
    const qint64 part = std::min(length, room_);
    room_ -= part;
    return QSaveFile::writeData(data, part);
  }

 private:
  qint64 room_;
};

// A file system that stops taking bytes without ever saying why.
class SilentlyFullSaveFile : public QSaveFile {
 public:
  using QSaveFile::QSaveFile;

 protected:
  qint64 writeData(const char*, qint64) override { return 0; }
};

QByteArray readAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

void writePlain(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class AtomicWriteTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString target() const { return dir.filePath("keyboard.config"); }
  QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(AtomicWriteTest, writesANewFile) {
  writeFileAtomically(target(), "{\"a\":1}");
  EXPECT_EQ(readAll(target()), "{\"a\":1}");
  EXPECT_EQ(entries(), QStringList{"keyboard.config"});
}

TEST_F(AtomicWriteTest, replacesAnExistingFileWhole) {
  writePlain(target(), QByteArray(50000, 'x'));
  writeFileAtomically(target(), "short");
  EXPECT_EQ(readAll(target()), "short");
}

TEST_F(AtomicWriteTest, failedWritesLeaveThePreviousFileByteForByte) {
  QByteArray previous;
  for (int i = 0; i < 70000; ++i) previous.append(char(i * 7 % 256));
  const QByteArray next(60000, 'n');
  // Failing at once, inside the first chunk, on a chunk border and near the end.
  for (qint64 failAfter : {qint64(0), qint64(10), qint64(16 * 1024), qint64(59999)}) {
    writePlain(target(), previous);
    auto factory = [failAfter](const QString& path) { return std::make_unique<FailingSaveFile>(path, failAfter); };
    try {
      writeFileAtomically(target(), next, factory);
      ADD_FAILURE() << "no failure after " << failAfter << " bytes";
    } catch (const FileSystemError& error) {
      EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
    }
    EXPECT_EQ(readAll(target()), previous) << "failed after " << failAfter << " bytes";
    EXPECT_EQ(entries(), QStringList{"keyboard.config"}) << "a temporary file was left behind";
  }
}

TEST_F(AtomicWriteTest, aShortWriteReportsTheDisksReasonAndKeepsTheOldFile) {
  const QByteArray previous(30000, 'p');
  for (qint64 room : {qint64(1), qint64(10000), qint64(16 * 1024 + 5)}) {
    writePlain(target(), previous);
    auto factory = [room](const QString& path) { return std::make_unique<ShortWriteSaveFile>(path, room); };
    try {
      writeFileAtomically(target(), QByteArray(60000, 'n'), factory);
      ADD_FAILURE() << "no failure with room for " << room << " bytes";
    } catch (const FileSystemError& error) {
      EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
    }
    EXPECT_EQ(readAll(target()), previous) << "room for " << room << " bytes";
    EXPECT_EQ(entries(), QStringList{"keyboard.config"}) << "a temporary file was left behind";
  }
  // No reason at all, on a disk with room: say what happened instead of "Unknown error".
  auto silent = [](const QString& path) { return std::make_unique<SilentlyFullSaveFile>(path); };
  try {
    writeFileAtomically(target(), "abc", silent);
    ADD_FAILURE() << "a write of nothing passed";
  } catch (const FileSystemError& error) {
    EXPECT_NE(std::string(error.what()).find("only 0 of 3 bytes were written"), std::string::npos) << error.what();
  }
  EXPECT_EQ(readAll(target()), previous);
}

// A real full disk: a small tmpfs, where the machine lets the test mount one (root in CI).
TEST_F(AtomicWriteTest, aFullTmpfsSaysNoSpaceLeftAndKeepsTheOldFile) {
  QTemporaryDir mountPoint;
  if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  struct Unmount {
    QString path;
    ~Unmount() { ::umount2(QFile::encodeName(path).constData(), MNT_DETACH); }
  } unmount{mountPoint.path()};
  const QString path = mountPoint.filePath("keyboard.config");
  const QByteArray previous(20000, 'p');
  writePlain(path, previous);
  try {
    writeFileAtomically(path, QByteArray(200000, 'n'));
    ADD_FAILURE() << "200 KB fit into a 64 KB tmpfs";
  } catch (const FileSystemError& error) {
    EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
  }
  EXPECT_EQ(readAll(path), previous);
  EXPECT_EQ(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keyboard.config"});
}

TEST_F(AtomicWriteTest, aMissingFolderIsAnErrorNotACrash) {
  EXPECT_THROW(writeFileAtomically(dir.filePath("missing/keyboard.config"), "x"), FileSystemError);
}

TEST_F(AtomicWriteTest, aFolderInPlaceOfTheFileIsAnError) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("keyboard.config"));
  EXPECT_THROW(writeFileAtomically(target(), "x"), FileSystemError);
  EXPECT_TRUE(QFileInfo(target()).isDir());
}

TEST_F(AtomicWriteTest, readGivesTheTextOrAClearError) {
  writePlain(target(), "{\"toolVersion\":\"1.0.0\"}");
  EXPECT_EQ(readUtf8File(target(), 1024), "{\"toolVersion\":\"1.0.0\"}");
  writePlain(target(), QByteArray("\xC3\x28\xFF\xFE", 4));
  try {
    readUtf8File(target(), 1024);
    ADD_FAILURE() << "invalid UTF-8 was read";
  } catch (const FileSystemError& error) {
    EXPECT_NE(std::string(error.what()).find("not UTF-8"), std::string::npos);
  }
  EXPECT_THROW(readUtf8File(dir.filePath("absent.config"), 1024), FileSystemError);
  EXPECT_THROW(readUtf8File(dir.path(), 1024), FileSystemError);
}

// Sets the time a file (or the link itself) was last changed, `seconds` from now.
void changedAt(const QString& path, int seconds) {
  const timespec when{std::time(nullptr) + seconds, 0};
  const timespec times[2] = {when, when};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
      << std::strerror(errno);
}

struct LeftoverCase {
  const char* name;
  enum Kind { file, link, folder, fifo } kind;
  QByteArray content;
  int changed;  // seconds from now
  bool removed;
};

const QByteArray envelope = "{\"toolVersion\":\"1.0.0\",\"config\":{}}";

// The save's next bytes begin as every configuration file does.
TEST_F(AtomicWriteTest, aSaveRemovesOnlyTheLeftoversOfEarlierSavesOfTheSameFile) {
  const std::vector<LeftoverCase> cases = {
      {"keyboard.config.AbCdEf", LeftoverCase::file, envelope, -3600, true},
      {"keyboard.config.QwErTy", LeftoverCase::file, "", -3600, true},              // killed before a byte
      {"keyboard.config.ZzZzZz", LeftoverCase::file, envelope.left(5), -120, true},  // killed mid-write
      {"keyboard.config.YoUnGg", LeftoverCase::file, envelope, -5, false},          // maybe another save now
      {"keyboard.config.FuTuRe", LeftoverCase::file, envelope, 3600, false},
      {"keyboard.config.backup", LeftoverCase::file, "my own notes", -3600, false},  // not what a save writes
      {"keyboard.config.Ab1dEf", LeftoverCase::file, envelope, -3600, false},      // digits are never used
      {"keyboard.config.AbCdE", LeftoverCase::file, envelope, -3600, false},
      {"keyboard.config.AbCdEfG", LeftoverCase::file, envelope, -3600, false},
      {"keyboard.configXAbCdEf", LeftoverCase::file, envelope, -3600, false},
      {"other.config.AbCdEf", LeftoverCase::file, envelope, -3600, false},
      {"keyboard.config.LiNkEd", LeftoverCase::link, envelope, -3600, false},
      {"keyboard.config.FoLdEr", LeftoverCase::folder, "", -3600, false},
      {"keyboard.config.PiPeSs", LeftoverCase::fifo, "", -3600, false},
  };
  const QString linked = dir.filePath("linked.config");
  writePlain(linked, envelope);
  changedAt(linked, -3600);
  for (const auto& c : cases) {
    const QString path = dir.filePath(c.name);
    const QByteArray native = QFile::encodeName(path);
    switch (c.kind) {
      case LeftoverCase::file: writePlain(path, c.content); break;
      case LeftoverCase::link: ASSERT_TRUE(QFile::link(linked, path)); break;
      case LeftoverCase::folder: ASSERT_TRUE(QDir(dir.path()).mkdir(c.name)); break;
      case LeftoverCase::fifo: ASSERT_EQ(::mkfifo(native.constData(), 0600), 0) << std::strerror(errno); break;
    }
    changedAt(path, c.changed);
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  writePlain(dir.filePath("sub/keyboard.config.AbCdEf"), envelope);
  changedAt(dir.filePath("sub/keyboard.config.AbCdEf"), -3600);

  writeFileAtomically(target(), envelope);
  EXPECT_EQ(readAll(target()), envelope);
  for (const auto& c : cases) {
    QFileInfo info(dir.filePath(c.name));
    EXPECT_EQ(!info.exists() && !info.isSymLink(), c.removed) << c.name;
  }
  EXPECT_EQ(readAll(linked), envelope);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("sub/keyboard.config.AbCdEf")));
}

TEST_F(AtomicWriteTest, aLeftoverIsRemovedOnlyOnceItIsOldEnough) {
  const QString leftover = dir.filePath("keyboard.config.AbCdEf");
  writePlain(leftover, envelope);
  const auto changed = std::chrono::system_clock::from_time_t(std::time(nullptr) - 100);
  changedAt(leftover, -100);
  removeSaveLeftovers(target(), envelope, changed + std::chrono::seconds(59));
  EXPECT_TRUE(QFileInfo::exists(leftover));
  removeSaveLeftovers(target(), envelope, changed + std::chrono::seconds(60));
  EXPECT_FALSE(QFileInfo::exists(leftover));
  // Nothing to remove, or no folder at all, is no failure.
  removeSaveLeftovers(target(), envelope, changed);
  removeSaveLeftovers(dir.filePath("missing/keyboard.config"), envelope, changed);
}

}  // namespace
