/*
 * Reads the provider container to find the keyboard model of the loaded configuration and the
 * key-name map that the key editors search.
 */
#include "editor/param_editors/editor_lookups.h"

#include "log/app_logger.h"
#include "model/keyboard_error.h"
#include "model/keys/key_catalogue.h"
#include "model/profile/keyboard_model.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "state/settings/key_name_selection.h"

#include <string>

namespace korvane {

const KeyboardModel* loadedKeyboardModel(ProviderContainer& container)
{
    const ConfigViewState& view = container.read<KorvaneConfigViewState>().value();
    // Nothing loaded yet (a page built ahead of the first load): no model to look up, nothing wrong.
    if (!view.loadedAt)
        return nullptr;
    const auto productCode = view.config.firmware().productCode();
    // findKeyboardModel throws KeyboardError for a product code it does not know. The error is
    // logged with the code and turned into null, so callers get the same answer as when nothing is
    // loaded.
    try {
        return &findKeyboardModel(productCode);
    } catch (const KeyboardError& error) {
        appLogger().warning("No keyboard model for the loaded product code " + std::to_string(productCode), error);
        return nullptr;
    }
}

std::shared_ptr<const KeyNameMap> currentKeyNameMap(ProviderContainer& container)
{
    const auto selection = container.watch<I18nKeymap>();
    // Without a selected keymap, the base HID names are used. Either way a new shared map is built
    // from the source, so an editor holding it is not changed by a later selection.
    if (!selection->hasValue())
        return std::make_shared<const KeyNameMap>(hidKeyNamesBase());
    return std::make_shared<const KeyNameMap>(selection->value());
}

} // namespace korvane
