/*
 * Asks with sub-code 1 of the keyboard info command and decodes nine one-byte fields from bytes 2
 * to 10, passing byte 3 before byte 2.
 */
#include "keyboard/protocol/get_keymap_spec_info_request.h"

namespace korvane {

GetKeymapSpecInfoRequest::GetKeymapSpecInfoRequest()
    : KeyboardRequest(CommandId::getKeyboardInfo)
{
    packet_.writeUint8(1, 1);
}

bool GetKeymapSpecInfoRequest::parse(const HidRawPacket& response)
{
    // Byte 1 must come back as 1, so a reply to another sub-code of the same command is rejected.
    if (!checkEcho(response) || !checkRepeated(response, 1, 1))
        return false;
    // Rows come before columns on the wire.
    response_ = KeymapSpecInfo(response.readUint8(3), response.readUint8(2), response.readUint8(4),
        response.readUint8(5), response.readUint8(6), response.readUint8(7),
        response.readUint8(8), response.readUint8(9), response.readUint8(10));
    return true;
}

} // namespace korvane
