/*
 * Reads one macro's settings; the macro index goes in byte 1 and must come back unchanged.
 */
#include "keyboard/protocol/get_macro_config_request.h"

namespace korvane {

GetMacroConfigRequest::GetMacroConfigRequest(std::int64_t macro)
    : KeyboardRequest(CommandId::getMacroConfig)
{
    packet_.writeUint8(1, macro);
}

bool GetMacroConfigRequest::parse(const HidRawPacket& response)
{
    if (!checkEcho(response) || !checkRepeated(response, 1, 1))
        return false;
    // Byte 2, then two big-endian 16-bit values from bytes 3 to 4 and 5 to 6.
    response_ = MacroConfig(response.readUint8(2), response.readUint16(3), response.readUint16(5));
    return true;
}

} // namespace korvane
