#pragma once

#include <QFuture>

#include <functional>
#include <optional>
#include <string>

#include "keyboard/operations/app_operation_state.h"
#include "keyboard/presets/preset_type.h"
#include "model/korvane_config.h"
#include "state/notifier.h"

namespace korvane {

class EditorService;
class KorvaneConfigFileRepository;
class KorvaneConfigNotifier;
class KorvaneConfigPresetRepository;
class KorvaneConfigRepository;
class ProviderContainer;

// Runs the user's operations and is the only writer of the loaded configuration. Keyboard
// and file work runs off the UI thread; each method's future finishes when the operation has
// ended and never fails: failures end up in the state.
class AppAsyncOperationController : public StateNotifier<AppOperationState> {
public:
    static constexpr const char* providerName = "appAsyncOperationControllerProvider";

    explicit AppAsyncOperationController(ProviderContainer& container);
    AppAsyncOperationController(KorvaneConfigRepository& keyboard, KorvaneConfigFileRepository& files,
        KorvaneConfigPresetRepository& presets, KorvaneConfigNotifier& config,
        std::function<EditorService&()> editorService);

    QFuture<void> loadConfigAll();
    QFuture<void> loadKeymap();
    QFuture<void> loadDeviceConfig();
    QFuture<void> loadFromFile();
    QFuture<void> loadFromPreset(PresetType type);
    QFuture<void> flushConfigAll();
    QFuture<void> flushKeymap();
    QFuture<void> flushDeviceConfig();
    QFuture<void> manufactoryResetAll();
    QFuture<void> manufactoryResetKeymap();
    QFuture<void> manufactoryResetDeviceConfig();
    QFuture<void> saveToFile();

private:
    enum class Part { all,
        keymap,
        deviceConfig };

    QFuture<void> run(AppOperationType type, const std::function<QFuture<void>()>& work);
    QFuture<void> loadWhole(QFuture<KorvaneConfig> loading, std::string operationName);
    QFuture<void> loadPart(Part part);
    QFuture<void> flush(Part part);
    QFuture<void> reset(Part part);
    // Replaces the loaded configuration; equal configurations still notify its listeners.
    void setLoaded(const KorvaneConfig& config);
    const std::optional<KorvaneConfig>& current() const;

    KorvaneConfigRepository& keyboard_;
    KorvaneConfigFileRepository& files_;
    KorvaneConfigPresetRepository& presets_;
    KorvaneConfigNotifier& config_;
    std::function<EditorService&()> editorService_;
};

} // namespace korvane
