#pragma once

#include <QFuture>
#include <QMutex>
#include <QString>

#include <map>
#include <memory>
#include <string>

#include "keyboard/presets/preset_type.h"
#include "model/korvane_config.h"

namespace korvane {

class KorvaneConfigFileRepository;
class ProviderContainer;

// Loads the presets shipped in the application's resources. A preset is a configuration
// file whose version is not checked.
class KorvaneConfigPresetRepository {
public:
    static constexpr const char* providerName = "korvaneConfigPresetRepositoryProvider";

    explicit KorvaneConfigPresetRepository(ProviderContainer& container);
    // assetRoot is where the "assets/..." paths live: ":/" for the compiled-in resources.
    KorvaneConfigPresetRepository(const KorvaneConfigFileRepository& files, QString assetRoot = ":/");

    // Loading and parsing run on the thread pool.
    QFuture<KorvaneConfig> load(PresetType type) const;

private:
    KorvaneConfig loadNow(PresetType type) const;
    std::string assetText(const std::string& assetPath) const;

    const KorvaneConfigFileRepository& files_;
    QString assetRoot_;
    // The asset bundle keeps each text after its first load.
    mutable QMutex cacheMutex_;
    mutable std::map<std::string, std::string> cache_;
};

} // namespace korvane
