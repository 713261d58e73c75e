#pragma once

#include "keyboard/files/config_file.h"
#include "model/profile/keyboard_model.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"

#include <QFile>
#include <QString>

#include <nlohmann/json.hpp>

#include <stdexcept>

// Outside any namespace: the macro declares the resource's init function where it stands.
inline void initPresetResources()
{
    Q_INIT_RESOURCE(presets);
}

namespace testsupport {

// One of the shipped presets, read from the application's resources into the container's
// configuration and editors, as a load does. Throws when the resource is missing.
inline void loadPreset(korvane::ProviderContainer& container, const char* preset = "KORVANE_US_MACOS.config")
{
    using namespace korvane;
    initPresetResources();
    keyboardModelList().fill();
    QFile file(QStringLiteral(":/assets/presets/") + preset);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("preset resource missing: ") + preset);
    const auto json = nlohmann::ordered_json::parse(file.readAll().toStdString());
    container.read<KorvaneConfigNotifier>().setFromOperation(ConfigFile::fromJson(json).config());
    container.read<EditorService>().resetAllEditors();
}

} // namespace testsupport
