/*
 * Loads bundled preset configurations. load() runs loadNow on the background pool. loadNow reads
 * the preset's text from the resources under the asset root, caching it by path, and parses it
 * with the file repository. A missing asset becomes a KeyboardError, and parse failures are logged
 * and rethrown unchanged.
 */
#include "keyboard/presets/korvane_config_preset_repository.h"

#include <QFile>
#include <QMutexLocker>

#include "keyboard/files/korvane_config_file_repository.h"
#include "keyboard/operations/background_work.h"
#include "log/app_logger.h"
#include "model/keyboard_error.h"
#include "state/provider_container.h"

// Resources of a static library are registered only when something names them.
static void registerPresetResources()
{
    Q_INIT_RESOURCE(presets);
}

namespace korvane {

namespace {

// The bundle's own failure, kept apart from the errors of parsing.
class AssetMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

KorvaneConfigPresetRepository::KorvaneConfigPresetRepository(ProviderContainer& container)
    : KorvaneConfigPresetRepository(container.read<KorvaneConfigFileRepository>())
{
}

KorvaneConfigPresetRepository::KorvaneConfigPresetRepository(const KorvaneConfigFileRepository& files,
    QString assetRoot)
    : files_(files)
    , assetRoot_(std::move(assetRoot))
{
    // Called in the constructor, so the resources are registered before any load.
    registerPresetResources();
}

QFuture<KorvaneConfig> KorvaneConfigPresetRepository::load(PresetType type) const
{
    // The repository lives for the process, so the worker may use it after load() returns.
    return runInBackground([this, type] { return loadNow(type); });
}

KorvaneConfig KorvaneConfigPresetRepository::loadNow(PresetType type) const
{
    const std::string assetPath = presetAssetPath(type);
    appLogger().info("Loading preset: " + presetDisplayName(type) + " from " + assetPath);
    std::string text;
    try {
        // Only AssetMissing is translated here; other exceptions from reading pass through
        // untouched.
        text = assetText(assetPath);
    } catch (const AssetMissing& error) {
        appLogger().error("Failed to load preset asset: " + assetPath, error);
        // The error names the preset's file name rather than the asset path and has the type
        // fileOperaronCancelled.
        throw KeyboardError(KeyboardErrorType::fileOperaronCancelled, "Preset file not found: " + presetFileName(type));
    }
    try {
        KorvaneConfig config = files_.parse(text, false);
        appLogger().info("Successfully loaded and verified preset: " + presetDisplayName(type));
        return config;
    } catch (const std::exception& error) {
        appLogger().error("Failed to load preset: " + assetPath, error);
        // The parse error itself is rethrown, so run() records it unchanged; exceptions not
        // derived from std::exception pass on without this log.
        throw;
    }
}

std::string KorvaneConfigPresetRepository::assetText(const std::string& assetPath) const
{
    // The lock covers lookup, read and insert, so concurrent loads of one preset read its file
    // only once.
    QMutexLocker lock(&cacheMutex_);
    // Cached text is returned as a copy; entries are never removed.
    if (auto cached = cache_.find(assetPath); cached != cache_.end())
        return cached->second;
    // The root and the path are joined as they are, with no separator added.
    QFile file(assetRoot_ + QString::fromStdString(assetPath));
    if (!file.open(QIODevice::ReadOnly))
        throw AssetMissing("Unable to load asset: \"" + assetPath + "\". " + file.errorString().toStdString());
    std::string text = file.readAll().toStdString();
    // Only successful reads are cached, so a failed open is tried again on the next load.
    cache_.emplace(assetPath, text);
    return text;
}

} // namespace korvane
