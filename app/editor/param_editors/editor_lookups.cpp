#include "editor/param_editors/editor_lookups.h"

#include "log/app_logger.h"
#include "model/keyboard_error.h"
#include "model/keys/key_catalogue.h"
#include "model/profile/keyboard_model.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "state/settings/app_keyboard.h"

#include <string>

namespace korvane {

const KeyboardModel* loadedKeyboardModel(ProviderContainer& container)
{
    const auto productCode = container.read<KorvaneConfigViewState>().value().config.firmware().productCode();
    try {
        return &findKeyboardModel(productCode);
    } catch (const KeyboardError& error) {
        appLogger().warning("No keyboard model for the loaded product code " + std::to_string(productCode), error);
        return nullptr;
    }
}

std::shared_ptr<const KeyNameMap> currentKeyNameMap(ProviderContainer& container)
{
    const KeyboardModel* model = loadedKeyboardModel(container);
    if (!model)
        return std::make_shared<const KeyNameMap>(hidKeyNamesBase());
    const AppKeyboardSettings& settings = container.read<AppKeyboard>().state();
    bool jis = model->profile.modelType() == KorvaneModelType::jis;
    if (settings.keyboardLayoutType() == AppKeyboardLayoutType::jis)
        jis = true;
    else if (settings.keyboardLayoutType() == AppKeyboardLayoutType::us)
        jis = false;
    const bool windows = settings.platform() == AppKeyboardPlatform::windows;
    if (jis)
        return std::make_shared<const KeyNameMap>(windows ? hidKeyNamesJisWindows() : hidKeyNamesJisMacOs());
    return std::make_shared<const KeyNameMap>(windows ? hidKeyNamesUsWindows() : hidKeyNamesUsMacOs());
}

} // namespace korvane
