/*
 * Tests DeviceFileLock, the file lock that tells when another running copy of the program is using
 * the keyboard. It also tests Mutex, which queues holders inside the process and holds the file
 * for whoever currently has the lock. pathFor picks the lock file's path from the runtime and
 * temporary folder names it is given, and the path tests create real folders to check which
 * choices it accepts. The Mutex tests run on a ManualLockClock, so waits for the file are counted
 * in pauses rather than slept. freeForOthers probes the file through a separate DeviceFileLock.
 */
#include "keyboard/hid/device_file_lock.h"
#include "keyboard/hid/mutex.h"
#include "link_fixture.h"
#include "manual_lock_clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using korvane::DeviceFileLock;
using korvane::Mutex;
using testlink::ManualLockClock;
using Attempt = DeviceFileLock::Attempt;
using Level = korvane::AppLogger::Level;
using namespace std::chrono_literals;

std::string local(const QString& path)
{
    // encodeName gives the local 8-bit file name that the POSIX calls in these tests take.
    return QFile::encodeName(path).toStdString();
}

// Whether some other holder (another running copy, as far as flock can tell) could take the file now.
bool freeForOthers(const std::string& path)
{
    // flock treats each open as its own holder, so a second object in this process competes for
    // the file as another copy would. It unlocks at once so the probe leaves nothing held.
    DeviceFileLock other(path);
    const bool free = other.tryLock() == Attempt::taken;
    other.unlock();
    return free;
}

TEST(DeviceFileLockPath, liesInAPrivateRuntimeFolderOrAFolderOfTheUsersOwn)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString runtime = work.filePath("runtime");
    const QString open = work.filePath("open");
    const QString temp = work.filePath("temp");
    ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(open) && QDir().mkpath(temp));
    ::chmod(local(runtime).c_str(), 0700);
    ::chmod(local(open).c_str(), 0755);
    // When the runtime folder is refused, pathFor falls back to a per-user folder inside the
    // temporary folder, named with the effective uid. The checks at the end show it creates that
    // folder with mode 0700.
    const std::string own = local(temp) + "/korvane-tool-" + std::to_string(::geteuid());
    const std::string inOwn = own + "/korvane-tool-device.lock";

    // Only an absolute runtime folder that exists and is closed to others is used. A trailing
    // slash on either folder is dropped so no double slash appears.
    struct Case {
        const char* name;
        std::string runtimeDir;
        bool noRuntimeDir;
        std::string tempDir;
        std::string expected;
    } const cases[] = {
        {"private runtime folder", local(runtime), false, local(temp), local(runtime) + "/korvane-tool-device.lock"},
        {"runtime folder with a trailing slash", local(runtime) + "/", false, local(temp),
            local(runtime) + "/korvane-tool-device.lock"},
        {"no runtime folder", "", true, local(temp), inOwn},
        {"relative runtime folder", "runtime", false, local(temp), inOwn},
        {"runtime folder others may enter", local(open), false, local(temp), inOwn},
        {"runtime folder that is missing", local(work.filePath("missing")), false, local(temp), inOwn},
        {"temporary folder with a trailing slash", "", true, local(temp) + "/", inOwn},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceFileLock::pathFor(c.noRuntimeDir ? nullptr : c.runtimeDir.c_str(), c.tempDir.c_str()), c.expected)
            << c.name;
    }
    struct stat st { };
    ASSERT_EQ(::lstat(own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(DeviceFileLockPath, aFolderInItsPlaceThatIsNotTheUsersOwnIsRefusedAndLeftAlone)
{
    // A folder of this name that already exists with mode 0755, or a symbolic link in its place,
    // makes pathFor return an empty path. It must neither chmod the folder nor follow the link, so
    // the link's target stays empty.
    const std::string name = "/korvane-tool-" + std::to_string(::geteuid());
    QTemporaryDir open, linked, target;
    ASSERT_TRUE(open.isValid() && linked.isValid() && target.isValid());
    ASSERT_EQ(::mkdir((local(open.path()) + name).c_str(), 0755), 0);
    ::chmod((local(open.path()) + name).c_str(), 0755);
    ASSERT_EQ(::symlink(local(target.path()).c_str(), (local(linked.path()) + name).c_str()), 0);

    EXPECT_EQ(DeviceFileLock::pathFor(nullptr, local(open.path()).c_str()), "") << "open to others";
    EXPECT_EQ(DeviceFileLock::pathFor(nullptr, local(linked.path()).c_str()), "") << "a symbolic link";
    struct stat st { };
    ASSERT_EQ(::stat((local(open.path()) + name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u) << "its mode was changed";
    EXPECT_TRUE(QDir(target.path()).isEmpty());
}

TEST(DeviceFileLockPath, theProcessLockUsesTheRuntimeFolder)
{
    // Needs XDG_RUNTIME_DIR set in the environment the tests run in, because the process-wide
    // Mutex builds its lock path from it.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(Mutex::process().fileLockPath(), std::string(runtime) + "/korvane-tool-device.lock");
}

class FileLockedMutex : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        log = &testsupport::LogCapture::install();
    }

    QTemporaryDir dir;
    // dir is declared before path, so it is constructed first and path can read its folder.
    const std::string path = local(dir.filePath("korvane-tool-device.lock"));
    testsupport::LogCapture* log = nullptr;
};

TEST_F(FileLockedMutex, theFileIsTakenAndReleasedWithTheLock)
{
    // A one-minute limit is long enough that no acquire in this test gives up.
    Mutex lock(1min, std::make_shared<DeviceFileLock>(path));
    EXPECT_TRUE(freeForOthers(path));
    auto first = lock.acquire();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(freeForOthers(path)) << "held by the first";

    // Handed over inside the process: the next holder holds the file in its turn.
    auto second = std::async(std::launch::async, [&] { return lock.acquire(); });
    // Waits until the second thread is queued behind the first, so the release below hands over to
    // a waiter instead of racing its arrival.
    while (lock.queueLength() < 2)
        std::this_thread::yield();
    EXPECT_FALSE(freeForOthers(path)) << "while the second waits";
    lock.release(first);
    auto held = second.get();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(freeForOthers(path)) << "held by the second";
    lock.release(held);
    // The last release unlocks the file but does not delete it.
    EXPECT_TRUE(freeForOthers(path)) << "after the last release";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
}

// Another running copy holds the file (flock tells apart two opens, even in one process).
class AnotherCopyHolds : public FileLockedMutex {
protected:
    void SetUp() override
    {
        FileLockedMutex::SetUp();
        // The clock is set before any acquire, so every pause of the file-waiting loop goes
        // through it.
        lock.setClock(clock);
        // elsewhere takes the file first, so every acquire on lock finds it held.
        ASSERT_EQ(elsewhere.tryLock(), Attempt::taken);
    }

    ManualLockClock clock;
    // lock and elsewhere both use path, which the base class initialises before these members.
    Mutex lock{3000ms, std::make_shared<DeviceFileLock>(path)};
    DeviceFileLock elsewhere{path};
};

TEST_F(AnotherCopyHolds, theWaiterGivesUpAtTheLimit)
{

    // With the file held throughout, acquire retries until 3000 ms have passed on the manual clock
    // and then returns null; 300 pauses means one try every 10 ms.
    EXPECT_EQ(lock.acquire(), nullptr);
    EXPECT_EQ(clock.elapsed(), 3000ms);
    EXPECT_EQ(clock.pauses(), 300) << "tried every " << Mutex::fileLockRetry.count() << " ms";
    EXPECT_EQ(lock.queueLength(), 0);
    // Giving up must leave the other holder's lock alone and remove its own queue entry.
    EXPECT_TRUE(elsewhere.held()) << "the holder was disturbed";
    // The wait is logged once at debug level, not on every retry.
    EXPECT_EQ(log->messages(Level::debug),
        std::vector<std::string>{"The keyboard is in use by another running copy of the program; waiting"});

    // The lock stays usable once the other copy is done.
    elsewhere.unlock();
    auto permit = lock.acquire();
    ASSERT_NE(permit, nullptr);
    lock.release(permit);
}

TEST_F(AnotherCopyHolds, theWaiterTakesTheFileAsSoonAsTheOtherLetsGo)
{
    // Unlocking during the fifth pause lets the next try succeed: 5 pauses of 10 ms give the 50 ms
    // elapsed.
    clock.onPause = [&] {
        if (clock.pauses() == 5)
            elsewhere.unlock();
    };

    auto permit = lock.acquire();
    ASSERT_NE(permit, nullptr);
    EXPECT_EQ(clock.elapsed(), 50ms);
    EXPECT_FALSE(freeForOthers(path));
    lock.release(permit);
    EXPECT_TRUE(freeForOthers(path));
}

TEST_F(AnotherCopyHolds, aWaiterBehindTheHeadKeepsItsTurnWhileTheHeadWaits)
{
    // Its wait in the process is not measured by the test's clock: no limit a slow machine reaches.
    lock.setTimeout(1min);
    std::promise<void> secondQueued;
    std::shared_future<void> queued = secondQueued.get_future().share();
    // The head waits for the file while the second waits only in the process queue. onPause blocks
    // until the second is queued, then frees the file.
    clock.onPause = [&] {
        queued.wait();
        elsewhere.unlock();
    };

    auto first = std::async(std::launch::async, [&] { return lock.acquire(); });
    while (clock.pauses() == 0)
        std::this_thread::yield();
    auto second = std::async(std::launch::async, [&] { return lock.acquire(); });
    while (lock.queueLength() < 2)
        std::this_thread::yield();
    secondQueued.set_value();

    auto head = first.get();
    ASSERT_NE(head, nullptr);
    // After the head gets the lock, the second is still queued, so the count stays at 2 until the
    // release.
    EXPECT_EQ(lock.queueLength(), 2) << "the second no longer waits its turn";
    lock.release(head);
    auto next = second.get();
    ASSERT_NE(next, nullptr);
    // After the hand-over inside the process, the file stays held, now for the second holder.
    EXPECT_FALSE(freeForOthers(path)) << "the second holds the lock without its file";
    lock.release(next);
    EXPECT_TRUE(freeForOthers(path));
}

TEST_F(FileLockedMutex, anUnusableFileLeavesTheLockToThisProcessAndSaysSoOnce)
{
    // Four paths that can not serve as a lock file: an empty one, one inside a missing folder, a
    // folder, and a FIFO. In each case Mutex must fall back to locking only within the process,
    // still refuse a second holder, and warn once across both rounds.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.lock")));
    const QString fifo = dir.filePath("fifo.lock");
    ASSERT_EQ(::mkfifo(local(fifo).c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
    } const cases[] = {
        {"no folder for it", ""},
        {"in a missing folder", local(dir.filePath("missing/korvane-tool-device.lock"))},
        {"a folder in its place", local(dir.filePath("folder.lock"))},
        {"a FIFO in its place", local(fifo)},
    };
    for (const auto& c : cases) {
        log->clear();
        Mutex lock(30ms, std::make_shared<DeviceFileLock>(c.path));
        for (int round = 0; round < 2; ++round) {
            auto permit = lock.acquire();
            ASSERT_NE(permit, nullptr) << c.name;
            // A second acquire while the permit is held returns null instead of a second permit.
            EXPECT_EQ(lock.acquire(), nullptr) << c.name << ": still one holder in the process";
            lock.release(permit);
        }
        const auto warnings = log->messages(Level::warning);
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_EQ(warnings[0].rfind("The device lock file can not be used", 0), 0u) << c.name << ": " << warnings[0];
    }
    // The fallback must neither remove the folder nor create the missing one.
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.lock")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

TEST_F(FileLockedMutex, theLockFileIsNeverWrittenOrTruncated)
{
    // Existing content must survive a full acquire and release byte for byte, so taking the lock
    // must not write to or truncate the file.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("left by an older copy");
    file.close();
    Mutex lock(1min, std::make_shared<DeviceFileLock>(path));
    auto permit = lock.acquire();
    ASSERT_NE(permit, nullptr);
    lock.release(permit);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("left by an older copy"));
}

} // namespace
