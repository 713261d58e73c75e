/*
 * Sends the bare command code and reads busy, save error and load error from bytes 1, 2 and 3 of
 * the response.
 */
#include "keyboard/protocol/get_keymap_settings_status_request.h"

namespace korvane {

GetKeymapSettingsStatusRequest::GetKeymapSettingsStatusRequest()
    : KeyboardRequest(CommandId::getKeymapSettingsStatus)
{
}

bool GetKeymapSettingsStatusRequest::parse(const HidRawPacket& response)
{
    // Only the echo is checked, since the request carries no parameters to repeat.
    if (!checkEcho(response))
        return false;
    response_ = KeymapSettingsStatus(response.readUint8(1), response.readUint8(2), response.readUint8(3));
    return true;
}

} // namespace korvane
