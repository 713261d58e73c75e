/*
 * Shares the keyboard info command with the firmware and keymap spec requests; sub-code 2 in byte
 * 1 selects this reply, and parse requires it echoed.
 */
#include "keyboard/protocol/get_keyboard_status_info_request.h"

namespace korvane {

GetKeyboardStatusInfoRequest::GetKeyboardStatusInfoRequest()
    : KeyboardRequest(CommandId::getKeyboardInfo)
{
    packet_.writeUint8(1, 2);
}

bool GetKeyboardStatusInfoRequest::parse(const HidRawPacket& response)
{
    if (!checkEcho(response) || !checkRepeated(response, 1, 1))
        return false;
    // Up time comes from bytes 2 to 5, then the left and right levels from bytes 6 and 7.
    response_ = KeyboardStatusInfo(response.readUint32(2), response.readUint8(6), response.readUint8(7));
    return true;
}

} // namespace korvane
