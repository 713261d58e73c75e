/*
 * Carries out user operations through run(). run() sets the loading state, starts the operation's
 * work, and turns its outcome into a finished or error state. Keyboard reads, writes and resets
 * run on the background pool, and their result then reaches setLoaded on this object's thread.
 * Writes and resets read the whole configuration back afterwards. Partial loads, writes and resets
 * need a loaded configuration; without one they only log and end. saveToFile instead throws, which
 * becomes an error state.
 */
#include "keyboard/operations/app_async_operation_controller.h"

#include <QDateTime>

#include <stdexcept>

#include "keyboard/files/korvane_config_file_repository.h"
#include "keyboard/operations/background_work.h"
#include "keyboard/presets/korvane_config_preset_repository.h"
#include "keyboard/operations/keyboard_repository_provider.h"
#include "log/app_log_printer.h"
#include "log/app_logger.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"

namespace korvane {

namespace {

// Logged when an operation that needs a loaded configuration finds none.
const char* const notLoaded = "state is null. should call loadConfigAll() first.";

// An already finished future, so run() records a skipped operation as finished, not as failed.
QFuture<void> doneNow()
{
    return QtFuture::makeReadyFuture();
}

} // namespace

// The editor service is looked up in the container at each use, not here.
AppAsyncOperationController::AppAsyncOperationController(ProviderContainer& container)
    : AppAsyncOperationController(container.read<KeyboardRepositoryProvider>().repository(),
        container.read<KorvaneConfigFileRepository>(),
        container.read<KorvaneConfigPresetRepository>(),
        container.read<KorvaneConfigNotifier>(),
        [&container]() -> EditorService& { return container.read<EditorService>(); })
{
}

AppAsyncOperationController::AppAsyncOperationController(KorvaneConfigRepository& keyboard,
    KorvaneConfigFileRepository& files,
    KorvaneConfigPresetRepository& presets,
    KorvaneConfigNotifier& config,
    std::function<EditorService&()> editorService)
    : StateNotifier<AppOperationState>(AppOperationState::idle())
    , keyboard_(keyboard)
    , files_(files)
    , presets_(presets)
    , config_(config)
    , editorService_(std::move(editorService))
{
}

const std::optional<KorvaneConfig>& AppAsyncOperationController::current() const
{
    return config_.state();
}

void AppAsyncOperationController::setLoaded(const KorvaneConfig& config)
{
    config_.setFromOperation(config);
}

QFuture<void> AppAsyncOperationController::run(AppOperationType type, const std::function<QFuture<void>()>& work)
{
    // Loading keeps the previous result. Listeners such as SessionStatusNotifier disable commands
    // from here until the outcome arrives.
    setState(state().toLoading());
    QFuture<void> working;
    // A synchronous throw from the work, such as saveToFile's missing-config check, becomes a
    // failed future and takes the same error path.
    try {
        working = work();
    } catch (...) {
        working = QtFuture::makeExceptionalFuture(std::current_exception());
    }
    // This separate promise finishes only after the final state is set, so anyone awaiting the
    // returned future sees that state. It never carries the failure.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    working.then(this, [this, type, promise](QFuture<void> done) {
        try {
            // waitForFinished rethrows the work's exception, which selects the error branch.
            done.waitForFinished();
            // completedAt is taken when the outcome is known; EditorSyncHandler uses it to tell
            // one finished run from the next.
            setState(AppOperationState::finished(AppOperationResult{type, QDateTime::currentDateTime()}));
        } catch (...) {
            setState(state().toError(std::current_exception(), AppLogPrinter::currentStackTrace()));
        }
        promise->finish();
    });
    return promise->future();
}

QFuture<void> AppAsyncOperationController::loadWhole(QFuture<KorvaneConfig> loading, std::string operationName)
{
    // If the loading future failed, this continuation is skipped and the exception passes on to
    // run(). Equality is only logged.
    return loading.then(this, [this, operationName](KorvaneConfig loaded) {
        if (current() && *current() == loaded)
            appLogger().debug(operationName + ": same config loaded");
        setLoaded(loaded);
    });
}

QFuture<void> AppAsyncOperationController::loadConfigAll()
{
    return run(AppOperationType::loadConfigAll, [this] {
        // The repository is captured by reference; its provider keeps it for the life of the
        // process.
        return loadWhole(runInBackground([&keyboard = keyboard_] { return keyboard.loadAll(); }), "loadConfigAll");
    });
}

QFuture<void> AppAsyncOperationController::loadFromFile()
{
    return run(AppOperationType::loadFile, [this] { return loadWhole(files_.open(), "loadFromFile"); });
}

QFuture<void> AppAsyncOperationController::loadFromPreset(PresetType type)
{
    // Presets report as loadFile, so EditorSyncHandler treats them like a file load: all editors
    // are reset and the selections go back to 0.
    return run(AppOperationType::loadFile, [this, type] { return loadWhole(presets_.load(type), "loadFromPreset"); });
}

QFuture<void> AppAsyncOperationController::loadKeymap()
{
    return run(AppOperationType::loadKeymap, [this] { return loadPart(Part::keymap); });
}

QFuture<void> AppAsyncOperationController::loadDeviceConfig()
{
    return run(AppOperationType::loadDeviceConfig, [this] { return loadPart(Part::deviceConfig); });
}

QFuture<void> AppAsyncOperationController::loadPart(Part part)
{
    if (!current()) {
        appLogger().error(notLoaded);
        return doneNow();
    }
    // The config is copied now, and the result is this copy with only the part that was read
    // replaced.
    const KorvaneConfig base = *current();
    // Both partial reads are asked for with the loaded firmware's product code.
    const std::int64_t productCode = base.firmware().productCode();
    if (part == Part::keymap) {
        return runInBackground([&keyboard = keyboard_, productCode] { return keyboard.loadKeymap(productCode); })
            .then(this, [this, base](Keymap keymap) { setLoaded(base.withKeymap(std::move(keymap))); });
    }
    return runInBackground([&keyboard = keyboard_, productCode] { return keyboard.loadDeviceConfig(productCode); })
        .then(this, [this, base](DeviceConfig device) { setLoaded(base.withDeviceConfig(device)); });
}

QFuture<void> AppAsyncOperationController::flushConfigAll()
{
    return run(AppOperationType::flushConfigAll, [this] { return flush(Part::all); });
}

QFuture<void> AppAsyncOperationController::flushKeymap()
{
    return run(AppOperationType::flushKeymap, [this] { return flush(Part::keymap); });
}

QFuture<void> AppAsyncOperationController::flushDeviceConfig()
{
    return run(AppOperationType::flushDeviceConfig, [this] { return flush(Part::deviceConfig); });
}

QFuture<void> AppAsyncOperationController::flush(Part part)
{
    // Only the parts being written are merged from the editors. For example, flushKeymap merges
    // the keymap and keeps the loaded device config.
    EditorService& editors = editorService_();
    std::optional<Keymap> keymap;
    std::optional<DeviceConfig> device;
    if (part != Part::deviceConfig)
        keymap = editors.mergeKeymap();
    if (part != Part::keymap)
        device = editors.mergeDeviceConfig();
    if (!current()) {
        appLogger().error(notLoaded);
        return doneNow();
    }
    // The firmware always comes from the loaded config, and any part that was not merged is taken
    // from it unchanged.
    const KorvaneConfig written(current()->firmware(), keymap ? *keymap : current()->keymap(),
        device ? *device : current()->deviceConfig());
    return runInBackground([&keyboard = keyboard_, written, part] {
        if (part == Part::all)
            keyboard.saveAll(written);
        else if (part == Part::keymap)
            keyboard.saveKeymap(written);
        else
            keyboard.saveDeviceConfig(written);
        appLogger().debug("reload: true");
        // The whole config is read back, and the read-back becomes the loaded config; a difference
        // from what was written is only logged.
        KorvaneConfig readBack = keyboard.loadAll();
        if (!(readBack == written))
            appLogger().error("Not the same config!\nprevious: " + written.toString() + "\ncurrent: " + readBack.toString());
        return readBack;
    })
        .then(this, [this](KorvaneConfig readBack) { setLoaded(readBack); });
}

QFuture<void> AppAsyncOperationController::manufactoryResetAll()
{
    return run(AppOperationType::manufactoryResetAll, [this] { return reset(Part::all); });
}

QFuture<void> AppAsyncOperationController::manufactoryResetKeymap()
{
    return run(AppOperationType::manufactoryResetKeymap, [this] { return reset(Part::keymap); });
}

QFuture<void> AppAsyncOperationController::manufactoryResetDeviceConfig()
{
    return run(AppOperationType::manufactoryResetDeviceConfig, [this] { return reset(Part::deviceConfig); });
}

QFuture<void> AppAsyncOperationController::reset(Part part)
{
    if (!current()) {
        appLogger().error(notLoaded);
        return doneNow();
    }
    const KorvaneConfig base = *current();
    // The reset calls receive the loaded config. The whole config is then read back and becomes
    // the loaded one.
    return runInBackground([&keyboard = keyboard_, base, part] {
        if (part == Part::all)
            keyboard.resetAll(base);
        else if (part == Part::keymap)
            keyboard.resetKeymap(base);
        else
            keyboard.resetDeviceConfig(base);
        return keyboard.loadAll();
    })
        .then(this, [this](KorvaneConfig readBack) { setLoaded(readBack); });
}

QFuture<void> AppAsyncOperationController::saveToFile()
{
    return run(AppOperationType::saveToFile, [this] {
        // Both parts are merged before the loaded check. A missing config throws here, and run()
        // turns that into the error state instead of the silent skip the other operations make.
        EditorService& editors = editorService_();
        Keymap keymap = editors.mergeKeymap();
        DeviceConfig device = editors.mergeDeviceConfig();
        if (!current())
            throw std::logic_error("Null check operator used on a null value: no configuration is loaded.");
        const KorvaneConfig edited(current()->firmware(), std::move(keymap), device);
        // The edited config becomes the loaded one only after the file save succeeds; a failed
        // save skips this continuation.
        return files_.save(edited).then(this, [this, edited] { setLoaded(edited); });
    });
}

} // namespace korvane
