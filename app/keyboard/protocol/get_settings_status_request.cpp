/*
 * Sends the bare command code and reads a big-endian 32-bit value from bytes 1 to 4 of the
 * response.
 */
#include "keyboard/protocol/get_settings_status_request.h"

namespace korvane {

GetSettingsStatusRequest::GetSettingsStatusRequest()
    : KeyboardRequest(CommandId::getSettingsStatus)
{
}

bool GetSettingsStatusRequest::parse(const HidRawPacket& response)
{
    if (!checkEcho(response))
        return false;
    response_ = SettingsStatus(response.readUint32(1));
    return true;
}

} // namespace korvane
