/*
 * Sends the bare command code and reads the version as a big-endian 16-bit value.
 */
#include "keyboard/protocol/get_protocol_version_request.h"

namespace korvane {

GetProtocolVersionRequest::GetProtocolVersionRequest()
    : KeyboardRequest(CommandId::getProtocolVersion)
{
}

bool GetProtocolVersionRequest::parse(const HidRawPacket& response)
{
    if (!checkEcho(response))
        return false;
    // Bytes 0x01 and 0x02 in positions 1 and 2 give 258.
    response_ = Protocol(response.readUint16(1));
    return true;
}

} // namespace korvane
