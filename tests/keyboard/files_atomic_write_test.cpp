#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "keyboard/files/atomic_file_writer.h"
#include "keyboard/files/file_descriptor.h"
#include "keyboard/files/file_reader.h"
#include "keyboard/files/file_system_error.h"
#include "keyboard/files/save_leftovers.h"

using namespace korvane;

namespace {

// A save file whose disk "fills up" after a given number of bytes.
class FailingSaveFile : public QFile {
public:
    FailingSaveFile(const QString& path, qint64 failAfter)
        : QFile(path)
        , budget_(failAfter)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (length > budget_) {
            setErrorString("No space left on device");
            return -1;
        }
        budget_ -= length;
        return QFile::writeData(data, length);
    }

private:
    qint64 budget_;
};

// A save file on a disk that fills up as the system reports it: a write that runs into the end
// stops short without an error, and only the next one fails, with the reason.
class ShortWriteSaveFile : public QFile {
public:
    ShortWriteSaveFile(const QString& path, qint64 room)
        : QFile(path)
        , room_(room)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (room_ == 0) {
            setErrorString("No space left on device");
            return -1;
        }
        const qint64 part = std::min(length, room_);
        room_ -= part;
        return QFile::writeData(data, part);
    }

private:
    qint64 room_;
};

// A file system that stops taking bytes without ever saying why.
class SilentlyFullSaveFile : public QFile {
public:
    using QFile::QFile;

protected:
    qint64 writeData(const char*, qint64) override { return 0; }
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writePlain(const QString& path, const QByteArray& bytes)
{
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

TEST_F(AtomicWriteTest, writesANewFile)
{
    writeFileAtomically(target(), "{\"a\":1}");
    EXPECT_EQ(readAll(target()), "{\"a\":1}");
    EXPECT_EQ(entries(), QStringList{"keyboard.config"});
}

TEST_F(AtomicWriteTest, replacesAnExistingFileWhole)
{
    writePlain(target(), QByteArray(50000, 'x'));
    writeFileAtomically(target(), "short");
    EXPECT_EQ(readAll(target()), "short");
}

TEST_F(AtomicWriteTest, failedWritesLeaveThePreviousFileByteForByte)
{
    QByteArray previous;
    for (int i = 0; i < 70000; ++i)
        previous.append(char(i * 7 % 256));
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

TEST_F(AtomicWriteTest, aShortWriteReportsTheDisksReasonAndKeepsTheOldFile)
{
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
TEST_F(AtomicWriteTest, aFullTmpfsSaysNoSpaceLeftAndKeepsTheOldFile)
{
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

TEST_F(AtomicWriteTest, aMissingFolderIsAnErrorNotACrash)
{
    EXPECT_THROW(writeFileAtomically(dir.filePath("missing/keyboard.config"), "x"), FileSystemError);
}

TEST_F(AtomicWriteTest, aFolderInPlaceOfTheFileIsAnError)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("keyboard.config"));
    EXPECT_THROW(writeFileAtomically(target(), "x"), FileSystemError);
    EXPECT_TRUE(QFileInfo(target()).isDir());
}

TEST_F(AtomicWriteTest, readGivesTheTextOrAClearError)
{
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
void changedAt(const QString& path, int seconds)
{
    const timespec when{std::time(nullptr) + seconds, 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << std::strerror(errno);
}

const QByteArray envelope = "{\"toolVersion\":\"1.0.0\",\"config\":{}}";

// No process has this id, nor any id above the system's limit of 4194304.
constexpr pid_t gone = 2147483647;

// A second process that saves through the same writer (peer/save_peer.cpp).
struct SaveProcess {
    QProcess process;
    qint64 pid = 0;
    SaveProcess(const QString& target, const QByteArray& text, const QString& mode)
    {
        process.start(KORVANE_SAVE_PEER, {target, QString::fromLatin1(text), mode});
        if (process.waitForStarted(-1))
            pid = process.processId();
    }
    bool finishes()
    {
        return QTest::qWaitFor([this] { return process.state() == QProcess::NotRunning; }, 60000);
    }
    bool succeeded()
    {
        return finishes() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
};

struct Kept {
    QString name;
    enum Kind { file,
        link,
        fifo,
        folder } kind;
    QByteArray content; // of the file, of what the link leads to, or of the file in the folder
    uid_t owner;
    QString why;
};

// What stands beside the user's mykeys.config: the names people give their copies and notes, and
// files named as this program's temporary files but not to be taken: of another owner, a link, a
// FIFO, a folder, locked by a save this machine cannot see (another process namespace or machine),
// of a running writer, a live save of another process stalled between writing and renaming. All of
// them stay byte for byte; only what a killed save of this program left goes.
TEST_F(AtomicWriteTest, aSaveChangesNoFileOfOthersAndRemovesOnlyWhatItsOwnKilledSavesLeft)
{
    const QString path = dir.filePath("mykeys.config");
    writePlain(path, envelope + "old");
    const QString elsewhere = dir.filePath("elsewhere.config");
    writePlain(elsewhere, envelope);
    const auto own = [](pid_t pid) { return QFile::decodeName(saveTemporaryName("mykeys.config", pid, "abcd1234")); };
    const uid_t me = ::geteuid();
    const uid_t other = me + 4242;
    std::vector<Kept> kept = {
        {"mykeys.config.backup", Kept::file, envelope, me, "the user's copy, ten minutes old"},
        {"mykeys.config.Before", Kept::file, envelope, me, "six letters, a configuration"},
        {"mykeys.config.oldjis", Kept::file, envelope, me, "six letters, a configuration"},
        {"mykeys.config.emptyy", Kept::file, "", me, "six letters, empty"},
        {"mykeys.config.AbCdEfG", Kept::file, envelope, me, "seven letters"},
        {"mykeys.config.readme", Kept::file, "Ask the shop about the JIS caps.\n", me, "a note"},
        {"mykeys.config.linked", Kept::link, envelope, me, "a link to another configuration"},
        {own(gone), Kept::file, envelope, other, "this program's name, of another owner"},
        {own(gone - 1), Kept::link, envelope, me, "this program's name, a link"},
        {own(gone - 2), Kept::fifo, "", me, "this program's name, a FIFO"},
        {own(gone - 4), Kept::folder, envelope, me, "this program's name, a folder with a file in it"},
        {own(gone - 3), Kept::file, envelope.left(9), me,
            "this program's name, locked by a save of another namespace or machine"},
        {own(::getpid()), Kept::file, "", me, "this program's name, its writer runs and has not locked it yet"},
    };
    bool otherOwnerTried = true;
    for (const Kept& k : kept) {
        const QString file = dir.filePath(k.name);
        const QByteArray native = QFile::encodeName(file);
        switch (k.kind) {
        case Kept::file:
            writePlain(file, k.content);
            break;
        case Kept::link:
            ASSERT_TRUE(QFile::link(elsewhere, file));
            break;
        case Kept::fifo:
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0) << std::strerror(errno);
            break;
        case Kept::folder:
            ASSERT_TRUE(QDir(dir.path()).mkdir(k.name));
            writePlain(file + "/inside", k.content);
            break;
        }
        if (k.owner != me && ::lchown(native.constData(), k.owner, ~gid_t(0)) != 0) {
            ASSERT_EQ(errno, EPERM) << std::strerror(errno);
            otherOwnerTried = false;
            ASSERT_TRUE(QFile::remove(file));
            continue;
        }
        changedAt(file, k.name.endsWith(".backup") ? -600 : -3600);
    }
    std::erase_if(kept, [&](const Kept& k) { return k.owner != me && !otherOwnerTried; });
    const QByteArray lockedFile = QFile::encodeName(dir.filePath(own(gone - 3)));
    const FileDescriptor lockHolder(::open(lockedFile.constData(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(lockHolder.fd, LOCK_EX), 0) << std::strerror(errno);

    // A save of another process, stalled for an hour between writing and renaming.
    const QByteArray stalledText = envelope + "stalled";
    SaveProcess stalled(path, stalledText, "stall");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stalled.process.canReadLine() || stalled.process.state() == QProcess::NotRunning; }, 60000));
    const QString stalledFile = QString::fromLocal8Bit(stalled.process.readLine()).trimmed();
    ASSERT_TRUE(QFileInfo(stalledFile).isFile()) << stalled.process.readAllStandardError().toStdString();
    changedAt(stalledFile, -3600);
    kept.push_back(
        {QFileInfo(stalledFile).fileName(), Kept::file, stalledText, me, "another process's save in progress"});
    {
        const FileDescriptor probe(::open(QFile::encodeName(stalledFile).constData(), O_RDONLY | O_CLOEXEC));
        EXPECT_NE(::flock(probe.fd, LOCK_EX | LOCK_NB), 0) << "a save in progress does not hold its file locked";
    }

    // A save killed halfway leaves its temporary file.
    const QStringList before = entries();
    SaveProcess killed(path, envelope + "killed", "die");
    ASSERT_TRUE(killed.finishes());
    ASSERT_EQ(killed.process.exitStatus(), QProcess::CrashExit);
    QStringList leftovers = entries();
    for (const QString& name : before)
        leftovers.removeOne(name);
    ASSERT_EQ(leftovers.size(), 1) << "the killed save left " << leftovers.join(", ").toStdString();
    ASSERT_NE(killed.pid, 0);
    EXPECT_EQ(saveTemporaryWriter(QFile::encodeName(leftovers[0]), "mykeys.config"), pid_t(killed.pid));

    writeFileAtomically(path, envelope);
    EXPECT_EQ(readAll(path), envelope);
    for (const Kept& k : kept) {
        const QString file = dir.filePath(k.name);
        const std::string row = k.name.toStdString() + " (" + k.why.toStdString() + ")";
        struct stat status { };
        ASSERT_EQ(::lstat(QFile::encodeName(file).constData(), &status), 0) << row << " is gone";
        EXPECT_EQ(status.st_uid, k.owner) << row;
        switch (k.kind) {
        case Kept::file:
            EXPECT_TRUE(S_ISREG(status.st_mode)) << row;
            break;
        case Kept::link:
            EXPECT_EQ(QFileInfo(file).symLinkTarget(), elsewhere) << row;
            break;
        case Kept::fifo:
            EXPECT_TRUE(S_ISFIFO(status.st_mode)) << row;
            break;
        case Kept::folder:
            EXPECT_TRUE(S_ISDIR(status.st_mode)) << row;
            break;
        }
        if (k.kind == Kept::folder) {
            EXPECT_EQ(readAll(file + "/inside"), k.content) << row;
        } else if (k.kind != Kept::fifo) {
            EXPECT_EQ(readAll(file), k.content) << row;
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(leftovers[0]))) << "the killed save's leftover stayed";

    // The stalled save goes on and succeeds.
    stalled.process.write("\n");
    EXPECT_TRUE(stalled.succeeded()) << stalled.process.readAllStandardError().toStdString();
    EXPECT_EQ(readAll(path), stalledText);
    EXPECT_FALSE(QFileInfo::exists(stalledFile));
    if (!otherOwnerTried)
        GTEST_SKIP() << "not root: no file of another owner could be made, that row was not tried";
}

// A link chosen as the target: the file it leads to gets the bytes, the link stays and the file
// keeps its permissions.
TEST_F(AtomicWriteTest, aChosenLinkIsFollowedAndTheFileKeepsItsPermissions)
{
    const QString real = dir.filePath("real.config");
    writePlain(real, "old");
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(real, target()));
    writeFileAtomically(target(), envelope);
    EXPECT_TRUE(QFileInfo(target()).isSymLink());
    EXPECT_EQ(readAll(real), envelope);
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(entries().size(), 2);
}

// Only names this program makes for its temporary files are taken for ones, and the writer's
// process is read back from them.
TEST_F(AtomicWriteTest, theTemporaryFilesNamesAreTheProgramsOwnAndTellTheirWriter)
{
    EXPECT_EQ(saveTemporaryName("mykeys.config", 4321, "0a1b2c3d"), ".mykeys.config.korvane-save-4321-0a1b2c3d");
    const struct {
        const char* entry;
        std::optional<pid_t> writer;
    } cases[] = {
        {".mykeys.config.korvane-save-4321-0a1b2c3d", 4321},
        {".mykeys.config.korvane-save-2147483647-zzzzzzzz", 2147483647},
        {".mykeys.config.korvane-save-2147483648-zzzzzzzz", std::nullopt}, // no process id
        {".mykeys.config.korvane-save-0-0a1b2c3d", std::nullopt},
        {".mykeys.config.korvane-save-04321-0a1b2c3d", std::nullopt},
        {".mykeys.config.korvane-save--0a1b2c3d", std::nullopt},
        {".mykeys.config.korvane-save-4321-0a1b2c3", std::nullopt},
        {".mykeys.config.korvane-save-4321-0a1b2c3dd", std::nullopt},
        {".mykeys.config.korvane-save-4321-0A1B2C3D", std::nullopt},
        {".mykeys.config.korvane-save-43x1-0a1b2c3d", std::nullopt},
        {"mykeys.config.korvane-save-4321-0a1b2c3d", std::nullopt},
        {".other.config.korvane-save-4321-0a1b2c3d", std::nullopt},
        {".mykeys.config.korvane-saves-4321-0a1b2c3d", std::nullopt},
        {"mykeys.config.AbCdEf", std::nullopt},
        {"mykeys.config.backup", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveTemporaryWriter(c.entry, "mykeys.config"), c.writer) << c.entry;
    // A name too long for the marker is cut, at a character, so the whole fits 255 bytes.
    const QString longName = QString(120, QChar(0x00E9)) + ".config";
    const QByteArray name = saveTemporaryName(longName, 2147483647, "zzzzzzzz");
    EXPECT_LE(name.size(), 255);
    EXPECT_TRUE(isUtf8(name));
    EXPECT_EQ(saveTemporaryWriter(name, longName), 2147483647);
    writeFileAtomically(dir.filePath(longName), envelope);
    EXPECT_EQ(readAll(dir.filePath(longName)), envelope);
    // Nothing to remove, or no folder at all, is no failure.
    removeSaveLeftovers(target());
    removeSaveLeftovers(dir.filePath("missing/keyboard.config"));
}

} // namespace
