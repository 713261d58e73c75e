/*
 * Sends the keyboard info command with sub-code 0 and decodes one byte and two 32-bit values from
 * the reply.
 */
#include "keyboard/protocol/get_firmware_info_request.h"

namespace korvane {

GetFirmwareInfoRequest::GetFirmwareInfoRequest()
    : KeyboardRequest(CommandId::getKeyboardInfo)
{
    packet_.writeUint8(1, 0);
}

bool GetFirmwareInfoRequest::parse(const HidRawPacket& response)
{
    if (!checkEcho(response) || !checkRepeated(response, 1, 1))
        return false;
    // Byte 2 is a single byte, then bytes 3 to 6 and 7 to 10 are big-endian 32-bit values.
    response_ = FirmwareInfo(response.readUint8(2), response.readUint32(3), response.readUint32(7));
    return true;
}

} // namespace korvane
