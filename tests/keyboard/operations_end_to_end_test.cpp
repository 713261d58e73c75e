/*
 * Drives the whole application, built by a ProviderContainer with scripted file dialogs and a
 * short storage wait, against the simulated keyboard. It checks what each controller operation
 * leaves on the keyboard, in the loaded configuration and in the editors' dirty flags. Each test
 * starts an operation through AppAsyncOperationController, waits for its future with run(), then
 * delivers posted events so the editors' refill has run before the assertions. Failures are read
 * back by rethrowing the exception stored in the controller state. A parameterised suite points
 * the open dialog at a FIFO, a socket, a folder or an endless device, and expects the file load to
 * end in a FileSystemError that leaves the loaded configuration as it was.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSemaphore>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "files_fixtures.h"
#include "keyboard/files/file_system_error.h"
#include "keyboard/files/korvane_config_file_repository.h"
#include "keyboard/online/online_status_stream.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "keyboard/operations/editor_sync_handler.h"
#include "keyboard/operations/keyboard_repository_provider.h"
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/version/package_info_utility.h"
#include "model/behavior/behavior.h"
#include "model/keyboard_error.h"
#include "operations_support.h"
#include "simulator.h"
#include "state/device_config_editor.h"
#include "state/dirty_flags.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "state/layers_editor.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"

using namespace korvane;
using namespace opstest;
using keyboard_sim::Simulator;
using Level = AppLogger::Level;

namespace {

// Turns a raw behavior into the simulator's binding so that expected keymaps can be compared with
// the keyboard's whole keymap. The id is narrowed to 8 bits, the second field is always 0, and
// both parameters are narrowed to 32 bits. For example, kp(0x070004) gives Binding{6, 0, 0x070004,
// 0}.
keyboard_sim::Binding simBinding(const BehaviorRaw& raw)
{
    return keyboard_sim::Binding{static_cast<std::uint8_t>(raw.id()), 0, static_cast<std::uint32_t>(raw.parameter1()),
        static_cast<std::uint32_t>(raw.parameter2())};
}

// Builds a raw behavior with id 6 and the given value as its first parameter, with every other
// field zero. The edits and the expectations below share it, so both sides describe the same
// binding.
BehaviorRaw kp(std::int64_t key)
{
    return BehaviorRaw(6, 0, key, 0);
}

// The whole application state over the simulated keyboard, as the shell builds it.
class EndToEndTest : public ::testing::Test {
protected:
    // The log capture is installed and the simulator is reset to one US keyboard before the
    // container is built, so messages and exchanges from construction onwards land in a fresh
    // state.
    void SetUp() override
    {
        ensureKeyboardModels();
        log = &testsupport::LogCapture::install();
        Simulator::instance().reset({keyboard_sim::Model::us});
        container = std::make_unique<ProviderContainer>(std::move(
            ProviderOverrides()
                .value<PackageInfo>(std::make_shared<PackageInfo>(PackageInfo{"Korvane Tool", "1.0.0", "1"}))
                .value<FileDialogs>(dialogs)
                .factory<KeyboardRepositoryProvider>([](ProviderContainer& c) {
                    // The simulated storage is busy for a few polls; no need to wait 100 ms for each.
                    return new KeyboardRepositoryProvider(c.read<HidKeyboardService>(), StorageWait{std::chrono::milliseconds(1), 50});
                })));
        // Reading the handler from the container puts it in place before any operation can finish.
        // The dirty-flag checks rely on it to refill the editors after each operation.
        container->read<EditorSyncHandler>();
    }
    void TearDown() override
    {
        // The container goes first, so none of its services still uses the simulator when the
        // simulator is reset for the next test.
        container.reset();
        Simulator::instance().reset({keyboard_sim::Model::us});
    }

    AppAsyncOperationController& controller() { return container->read<AppAsyncOperationController>(); }
    LayersEditor& layers() { return container->read<LayersEditor>(); }
    MacrosEditor& macros() { return container->read<MacrosEditor>(); }
    DeviceConfigEditor& device() { return container->read<DeviceConfigEditor>(); }
    const std::optional<KorvaneConfig>& loaded() { return container->read<KorvaneConfigNotifier>().state(); }
    keyboard_sim::SimKeyboard& keyboard() { return Simulator::instance().keyboard(0); }

    // Runs an operation to its end and lets the editors' refill run.
    void run(QFuture<void> operation)
    {
        // A timeout of 60 s fails the test, but ASSERT in a helper only returns from the helper,
        // so the caller's next lines still run.
        ASSERT_TRUE(waitFor(operation, 60000));
        // Posted as the operation ends.
        QCoreApplication::sendPostedEvents();
    }
    // Returns the type of the operation's stored error. Any exception that is not a KeyboardError
    // maps to fatal, which makes comparisons with a specific type fail visibly.
    KeyboardErrorType failure()
    {
        const auto& state = controller().state();
        EXPECT_TRUE(state.hasError());
        try {
            std::rethrow_exception(state.error());
        } catch (const KeyboardError& error) {
            return error.type();
        } catch (...) {
            return KeyboardErrorType::fatal;
        }
    }
    AppOperationType finishedType()
    {
        const AppOperationResult* result = controller().state().finishedResult();
        EXPECT_NE(result, nullptr);
        // The null check keeps the dereference away from a missing result, which the EXPECT_NE
        // above has already recorded as a failure.
        return result ? result->operationType : AppOperationType::loadConfigAll;
    }

    // Makes one edit in each part a flush writes: two key bindings on layers 0 and 3, a one-step
    // macro 4 with an 80 ms tap, and both device times. The expected values in the tests below
    // mirror these.
    void editKeysMacroAndTimes()
    {
        layers().edit(KeyPosition{0, 37}, *Behavior::fromRaw(kp(0x070004))); // Q becomes A
        layers().edit(KeyPosition{3, 5}, *Behavior::fromRaw(BehaviorRaw(12, 0, 2, 0))); // mo 2 on layer 3
        macros().addKeyPress(4);
        macros().editBinding(4, 0, *Behavior::fromRaw(kp(0x0207000B))); // Shift+H
        macros().setDefaultTapMs(4, 80);
        device().setIdleTime(20000);
        device().setSleepTime(900000);
    }

    bool keymapDirty() { return container->watch<EditKeymapIsDirty>()->value(); }
    bool deviceDirty() { return container->watch<DeviceConfigIsDirty>()->value(); }

    testsupport::LogCapture* log = nullptr;
    // Shared with the container through the overrides, so a test queues answers here that the
    // controller's dialogs then return.
    std::shared_ptr<ScriptedFileDialogs> dialogs = std::make_shared<ScriptedFileDialogs>();
    std::unique_ptr<ProviderContainer> container;
};

TEST_F(EndToEndTest, loadAllEditFlushAllAndTheKeyboardHoldsExactlyTheEdits)
{
    QFuture<void> loading = controller().loadConfigAll();
    // The operation runs asynchronously, so the loading state must already show as soon as the
    // call returns, before run() waits.
    EXPECT_TRUE(controller().state().isLoading());
    run(loading);
    ASSERT_EQ(finishedType(), AppOperationType::loadConfigAll);
    ASSERT_TRUE(loaded().has_value());
    EXPECT_EQ(loaded()->firmware().productCode(), 2);

    // The snapshot is taken after the load, so "before plus the edits" equal to the keyboard
    // proves that the flush changed nothing else.
    const keyboard_sim::Keymap before = keyboard().keymap;
    editKeysMacroAndTimes();
    EXPECT_TRUE(keymapDirty());
    run(controller().flushConfigAll());
    ASSERT_EQ(finishedType(), AppOperationType::flushConfigAll);

    keyboard_sim::Keymap expected = before;
    expected.layers[0][37] = simBinding(kp(0x070004));
    expected.layers[3][5] = simBinding(BehaviorRaw(12, 0, 2, 0));
    expected.macros[4].count = 1;
    expected.macros[4].tapMs = 80;
    expected.macros[4].steps[0] = simBinding(kp(0x0207000B));
    EXPECT_EQ(keyboard().keymap, expected);
    EXPECT_EQ(keyboard().settings, (keyboard_sim::DeviceSettings{20000, 900000, true}));
    EXPECT_GE(keyboard().saves, 1);
    // What was read back is loaded, and the editors start from it without edits.
    EXPECT_EQ(loaded()->deviceConfig(), DeviceConfig(20000, 900000, true));
    EXPECT_FALSE(keymapDirty());
    EXPECT_FALSE(deviceDirty());
    // Read-back equal to what was written means no mismatch was logged.
    EXPECT_FALSE(log->containsPrefix(Level::error, "Not the same config!"));
}

TEST_F(EndToEndTest, flushKeymapKeepsTheDeviceEditsAndFlushDeviceKeepsTheKeymapEdits)
{
    run(controller().loadConfigAll());
    // The settings are captured after the load, to prove that flushKeymap does not touch them.
    const keyboard_sim::DeviceSettings factory = keyboard().settings;
    editKeysMacroAndTimes();
    run(controller().flushKeymap());
    ASSERT_EQ(finishedType(), AppOperationType::flushKeymap);
    EXPECT_EQ(keyboard().keymap.layers[0][37], simBinding(kp(0x070004)));
    EXPECT_EQ(keyboard().settings, factory);
    EXPECT_FALSE(keymapDirty());
    EXPECT_TRUE(deviceDirty());

    // This layer edit is made after the keymap flush, so the device flush below must leave it
    // unwritten and still dirty.
    layers().edit(KeyPosition{1, 1}, *Behavior::fromRaw(kp(0x070005)));
    run(controller().flushDeviceConfig());
    ASSERT_EQ(finishedType(), AppOperationType::flushDeviceConfig);
    EXPECT_EQ(keyboard().settings, (keyboard_sim::DeviceSettings{20000, 900000, true}));
    EXPECT_NE(keyboard().keymap.layers[1][1], simBinding(kp(0x070005)));
    EXPECT_TRUE(keymapDirty());
    EXPECT_FALSE(deviceDirty());
}

TEST_F(EndToEndTest, eachFactoryResetReadsTheKeyboardBack)
{
    run(controller().loadConfigAll());
    editKeysMacroAndTimes();
    run(controller().flushConfigAll());
    const keyboard_sim::Keymap factoryKeymap = keyboard_sim::SimKeyboard::factoryKeymap();

    layers().edit(KeyPosition{2, 2}, *Behavior::fromRaw(kp(0x070007)));
    // The pending layer edit survives the device reset, because only the device editor is
    // refilled.
    run(controller().manufactoryResetDeviceConfig());
    ASSERT_EQ(finishedType(), AppOperationType::manufactoryResetDeviceConfig);
    // Everything is read back, yet only the device-settings editor starts again.
    EXPECT_TRUE(keymapDirty());
    EXPECT_EQ(keyboard().settings, keyboard_sim::DeviceSettings{});
    EXPECT_EQ(loaded()->deviceConfig(), DeviceConfig());
    // The keymap still holds the edits flushed above.
    EXPECT_NE(keyboard().keymap, factoryKeymap);

    run(controller().manufactoryResetKeymap());
    ASSERT_EQ(finishedType(), AppOperationType::manufactoryResetKeymap);
    EXPECT_EQ(keyboard().keymap, factoryKeymap);

    editKeysMacroAndTimes();
    run(controller().flushConfigAll());
    run(controller().manufactoryResetAll());
    ASSERT_EQ(finishedType(), AppOperationType::manufactoryResetAll);
    EXPECT_EQ(keyboard().keymap, factoryKeymap);
    EXPECT_EQ(keyboard().settings, keyboard_sim::DeviceSettings{});
    EXPECT_FALSE(keymapDirty());
    EXPECT_FALSE(deviceDirty());
}

TEST_F(EndToEndTest, aWriteInterruptedByAKeyboardFaultKeepsTheEditsAndReportsTheError)
{
    run(controller().loadConfigAll());
    const KorvaneConfig before = *loaded();
    editKeysMacroAndTimes();
    // The handshake and a few layer packets go through, then the link breaks.
    keyboard().faults.writeErrorAt = Simulator::instance().requestCount(0) + 10;
    run(controller().flushConfigAll());
    EXPECT_EQ(failure(), KeyboardErrorType::hidException);
    EXPECT_EQ(*loaded(), before);
    EXPECT_TRUE(keymapDirty());
    EXPECT_TRUE(deviceDirty());
    // No device handle is left open after the failed write.
    EXPECT_EQ(Simulator::instance().openHandles(), 0);
}

TEST_F(EndToEndTest, aReadBackThatDiffersIsLoggedAndLoaded)
{
    run(controller().loadConfigAll());
    // Only the simulator changes, so the configuration read back after the flush differs in its
    // firmware info from the one loaded before. The controller logs the difference and still loads
    // what it read.
    keyboard().appVersionRight = 0x00010300; // the right unit was updated meanwhile
    device().setIdleTime(15000);
    run(controller().flushDeviceConfig());
    ASSERT_EQ(finishedType(), AppOperationType::flushDeviceConfig);
    EXPECT_TRUE(log->containsPrefix(Level::error, "Not the same config!\nprevious: KorvaneConfig(firmware: FirmwareInfo("));
    EXPECT_EQ(loaded()->firmware().appVersionRight(), 0x00010300);
    EXPECT_EQ(loaded()->deviceConfig().idleTime(), 15000);
}

TEST_F(EndToEndTest, aKeymapFailingStrictVerificationNeverReachesTheKeyboard)
{
    run(controller().loadConfigAll());
    layers().edit(KeyPosition{0, 40}, *Behavior::fromRaw(BehaviorRaw(19, 0, 0x070004, 0))); // sticky key
    const int requests = Simulator::instance().requestCount(0);
    run(controller().flushKeymap());
    EXPECT_EQ(failure(), KeyboardErrorType::keymapError);
    // The request count is unchanged: the keymap was rejected before any exchange with the
    // keyboard.
    EXPECT_EQ(Simulator::instance().requestCount(0), requests);
    EXPECT_TRUE(keymapDirty());
}

TEST_F(EndToEndTest, partLoadsReplaceOnlyTheirPart)
{
    run(controller().loadConfigAll());
    // The keyboard is changed behind the application, and each partial load should pick up only
    // its own part.
    keyboard().settings.idleMs = 30000;
    keyboard().keymap.layers[2][40] = simBinding(kp(0x070006));
    run(controller().loadDeviceConfig());
    ASSERT_EQ(finishedType(), AppOperationType::loadDeviceConfig);
    EXPECT_EQ(loaded()->deviceConfig().idleTime(), 30000);
    // The device load left the keymap as first loaded, so the layer-2 change is not seen yet.
    EXPECT_NE((*loaded()->keymap().layerMap().find(2))[40], kp(0x070006));
    run(controller().loadKeymap());
    ASSERT_EQ(finishedType(), AppOperationType::loadKeymap);
    EXPECT_EQ((*loaded()->keymap().layerMap().find(2))[40], kp(0x070006));
}

TEST_F(EndToEndTest, withNothingLoadedKeyboardOperationsOnlyLogAndFinish)
{
    run(controller().flushKeymap());
    EXPECT_EQ(finishedType(), AppOperationType::flushKeymap);
    // Without a loaded configuration, the flush logs, finishes as a normal result, and sends no
    // request.
    EXPECT_TRUE(log->contains(Level::error, "state is null. should call loadConfigAll() first."));
    EXPECT_EQ(Simulator::instance().requestCount(0), 0);
    EXPECT_FALSE(loaded().has_value());
}

TEST_F(EndToEndTest, savingWithNothingLoadedFails)
{
    dialogs->answerSave(QString("/nowhere.config"));
    run(controller().saveToFile());
    EXPECT_TRUE(controller().state().hasError());
    // The queued save answer is never used: the save fails before any dialog is shown.
    EXPECT_EQ(dialogs->saveDialogsShown, 0);
    EXPECT_FALSE(loaded().has_value());
}

TEST_F(EndToEndTest, loadingTheSameConfigurationAgainStillNotifiesAndFinishes)
{
    run(controller().loadConfigAll());
    const QDateTime first = controller().state().finishedResult()->completedAt;
    int notified = 0;
    QObject context;
    // The context object ties the connection to this test's scope.
    QObject::connect(&container->read<KorvaneConfigNotifier>(), &Notifier::changed, &context, [&] { ++notified; });
    // The next load ends at a later time of the clock.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QDateTime::currentDateTime() > first; }));
    run(controller().loadConfigAll());
    EXPECT_TRUE(log->contains(Level::debug, "loadConfigAll: same config loaded"));
    // Exactly one change notification arrives, even though the configuration is equal to the one
    // already loaded.
    EXPECT_EQ(notified, 1);
    EXPECT_GT(controller().state().finishedResult()->completedAt, first);
}

// Qt's raster engine splits large fills over its global thread pool and waits for them on the UI
// thread; on one core that pool has one thread. A load must leave it free, or painting stalls.
TEST_F(EndToEndTest, aLoadFromTheKeyboardLeavesQtsGlobalThreadPoolFree)
{
    QThreadPool& global = *QThreadPool::globalInstance();
    const int threads = global.maxThreadCount();
    // One thread reproduces a single-core machine, where any pool thread held by the load leaves
    // none for other work.
    global.setMaxThreadCount(1);
    QSemaphore globalWorkDone;
    std::atomic<bool> asked = false;
    std::atomic<bool> globalWorkRanDuringTheLoad = false;
    // In the middle of an exchange, as a paint would: hand work to the global pool and wait for it.
    Simulator::instance().setReadHook([&] {
        // exchange(true) lets only the first read hand out work; every later read returns at once.
        if (asked.exchange(true))
            return;
        global.start([&] { globalWorkDone.release(); });
        // This succeeds only if the pool's single thread is free while the load is waiting in the
        // middle of an exchange; otherwise it gives up after 5 s.
        globalWorkRanDuringTheLoad = globalWorkDone.tryAcquire(1, 5000);
    });
    run(controller().loadConfigAll());
    // Waiting for the pool before restoring its size keeps the queued lambda from outliving the
    // locals it references.
    global.waitForDone();
    global.setMaxThreadCount(threads);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(globalWorkRanDuringTheLoad);
    EXPECT_EQ(finishedType(), AppOperationType::loadConfigAll);
    EXPECT_TRUE(loaded().has_value());
}

TEST_F(EndToEndTest, aPresetLoadsAsAFileAndAJisConfigurationOnAUsKeyboardIsAMismatch)
{
    auto& session = container->read<SessionStatusNotifier>();
    // The session must see the keyboard online before a model mismatch can be judged against it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.state().flags.korvaneIsOnline; }, 20000));
    run(controller().loadFromPreset(PresetType::macosJis));
    EXPECT_EQ(finishedType(), AppOperationType::loadFile);
    // The preset's product code differs from the US keyboard's code 2 seen in the first test,
    // which gives the mismatch and edit-only flags.
    EXPECT_EQ(loaded()->firmware().productCode(), 1);
    EXPECT_TRUE(session.state().flags.modelMismatch);
    EXPECT_TRUE(session.state().flags.editOnly);
    // The keymap goes to the keyboard of the configuration's model only.
    run(controller().loadKeymap());
    // The configuration's model has no connected keyboard, so the keymap load finds no device.
    EXPECT_EQ(failure(), KeyboardErrorType::deviceNotFound);
    run(controller().loadFromPreset(PresetType::macosJis));
    EXPECT_TRUE(log->contains(Level::debug, "loadFromPreset: same config loaded"));
}

TEST_F(EndToEndTest, saveToFileWritesTheEditedConfigurationAndLoadsIt)
{
    run(controller().loadConfigAll());
    editKeysMacroAndTimes();
    QTemporaryDir dir;
    // The temporary folder lives until the end of the test, so the saved file is still there for
    // the load at the end.
    dialogs->answerSave(dir.filePath("mine.config"));
    run(controller().saveToFile());
    ASSERT_EQ(finishedType(), AppOperationType::saveToFile);
    EXPECT_EQ(loaded()->deviceConfig().idleTime(), 20000);
    EXPECT_FALSE(keymapDirty());
    const KorvaneConfig saved = *loaded();

    // No path answers the next dialog as a dialog closed without a choice.
    dialogs->answerSave(std::nullopt);
    device().setIdleTime(25000);
    run(controller().saveToFile());
    // The cancelled save keeps the loaded configuration and the pending device edit.
    EXPECT_EQ(failure(), KeyboardErrorType::fileOperaronCancelled);
    EXPECT_EQ(*loaded(), saved);
    EXPECT_TRUE(deviceDirty());

    dialogs->answerOpen(dir.filePath("mine.config"));
    run(controller().loadFromFile());
    EXPECT_EQ(finishedType(), AppOperationType::loadFile);
    // The file holds exactly what the first save loaded, so the load reports the same
    // configuration.
    EXPECT_EQ(*loaded(), saved);
    EXPECT_TRUE(log->contains(Level::debug, "loadFromFile: same config loaded"));
}

// A chosen backup that is no regular file, made in the folder; the path to choose, or empty.
struct SpecialFileCase {
    const char* name;
    // Returns an empty string on failure, with errno left for the assertion message.
    QString (*make)(const QTemporaryDir& dir);
};

QString makeFifo(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("pipe.config");
    // mkfifo with mode 0600 creates a pipe that no process writes to, so a reader opening it would
    // wait for a writer.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

QString makeSocket(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("socket.config");
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path also needs room for the terminating NUL that the zero-initialised address provides,
    // so a name of exactly its size is refused as well.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return {};
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The socket file stays after the descriptor is closed; a socket file can never be opened.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound ? path : QString();
}

QString makeFolder(const QTemporaryDir& dir)
{
    // A folder named like a backup file.
    return QDir(dir.path()).mkdir("folder.config") ? dir.filePath("folder.config") : QString();
}

QString endlessDevice(const QTemporaryDir&)
{
    // A character device whose reads never reach end of file.
    return "/dev/zero";
}

class SpecialFileTest : public EndToEndTest, public ::testing::WithParamInterface<SpecialFileCase> {
protected:
    void TearDown() override
    {
        // Only when the load still waits for a writer (the fault under test): a writer that opens and
        // closes again, writing nothing, lets it end so the process can.
        if (!fifo.isEmpty()) {
            // On a FIFO, a non-blocking write-only open succeeds only while a reader has it open.
            // A failure means no load is waiting, so there is nothing to release.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            // The released load must also have left the loading state before the container is
            // destroyed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !controller().state().isLoading(); }, 20000));
        }
        EndToEndTest::TearDown();
    }
    // Outlives TearDown, so the FIFO is still there to be opened.
    QTemporaryDir dir;
    // Set only in the FIFO case and cleared once the load has ended, so TearDown acts only when
    // the load is stuck.
    QString fifo;
};

TEST_P(SpecialFileTest, aBackupThatIsNoRegularFileEndsTheLoadAtOnceInAnError)
{
    run(controller().loadConfigAll());
    const KorvaneConfig before = *loaded();
    const QString path = GetParam().make(dir);
    ASSERT_FALSE(path.isEmpty()) << "cannot make the " << GetParam().name << ": " << std::strerror(errno);
    // The case is identified by comparing function pointers with makeFifo.
    if (GetParam().make == &makeFifo)
        fifo = path;
    dialogs->answerOpen(path);
    QFuture<void> operation = controller().loadFromFile();
    // Nothing ever writes to the FIFO: the load must end by itself.
    ASSERT_TRUE(waitFor(operation)) << "the load of the " << GetParam().name << " does not end";
    // The load has ended, so TearDown does not need to open the FIFO.
    fifo.clear();
    // The controller takes the operation's end in a continuation queued to this thread.
    static_cast<void>(QTest::qWaitFor([&] { return !controller().state().isLoading(); }, 20000));
    const auto& state = controller().state();
    EXPECT_FALSE(state.isLoading());
    ASSERT_TRUE(state.hasError());
    try {
        std::rethrow_exception(state.error());
    } catch (const FileSystemError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find(path.toStdString()), std::string::npos) << text;
        // A folder is expected to report the system's directory error, and every other kind the
        // regular-file check.
        EXPECT_NE(text.find(GetParam().make == &makeFolder ? "Is a directory" : "not a regular file"), std::string::npos)
            << text;
    } catch (const std::exception& error) {
        // Any other exception means the load failed for some reason other than the chosen file.
        ADD_FAILURE() << "not the file's own failure: " << error.what();
    }
    // The failed load leaves the configuration loaded from the keyboard.
    EXPECT_EQ(*loaded(), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileTest,
    ::testing::Values(SpecialFileCase{"fifo", &makeFifo}, SpecialFileCase{"socket", &makeSocket},
        SpecialFileCase{"folder", &makeFolder},
        SpecialFileCase{"device", &endlessDevice}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
