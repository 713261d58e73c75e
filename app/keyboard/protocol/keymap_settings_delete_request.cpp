/*
 * Sends only the command code; the base parse checks just the echo.
 */
#include "keyboard/protocol/keymap_settings_delete_request.h"

namespace korvane {

KeymapSettingsDeleteRequest::KeymapSettingsDeleteRequest()
    : KeyboardRequest(CommandId::keymapSettingsDelete)
{
}

} // namespace korvane
