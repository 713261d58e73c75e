/*
 * Builds the device config read with sub-code 0 in byte 1 and decodes two 32-bit values and a flag
 * from the response.
 */
#include "keyboard/protocol/get_device_config_request.h"

namespace korvane {

GetDeviceConfigRequest::GetDeviceConfigRequest()
    : KeyboardRequest(CommandId::getDeviceConfig)
{
    packet_.writeUint8(1, 0);
}

bool GetDeviceConfigRequest::parse(const HidRawPacket& response)
{
    if (!checkEcho(response) || !checkRepeated(response, 1, 1))
        return false;
    // Bytes 2 to 5 and 6 to 9 are big-endian; any nonzero byte 10 counts as true.
    response_ = DeviceConfig(response.readUint32(2), response.readUint32(6), response.readUint8(10) != 0);
    return true;
}

} // namespace korvane
