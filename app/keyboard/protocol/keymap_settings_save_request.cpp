/*
 * Sends only the command code; the base parse checks just the echo.
 */
#include "keyboard/protocol/keymap_settings_save_request.h"

namespace korvane {

KeymapSettingsSaveRequest::KeymapSettingsSaveRequest()
    : KeyboardRequest(CommandId::keymapSettingsSave)
{
}

} // namespace korvane
