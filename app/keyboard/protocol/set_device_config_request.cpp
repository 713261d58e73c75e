/*
 * Packs a DeviceConfig into a setDeviceConfig packet: 0 at byte 1, idle and sleep times as 32-bit
 * values at 2 and 6, the flag as 0 or 1 at 10; parse needs both checks to pass.
 */
#include "keyboard/protocol/set_device_config_request.h"

namespace korvane {

SetDeviceConfigRequest::SetDeviceConfigRequest(const DeviceConfig& config)
    : KeyboardRequest(CommandId::setDeviceConfig)
{
    packet_.writeUint8(1, 0);
    packet_.writeUint32(2, config.idleTime());
    packet_.writeUint32(6, config.sleepTime());
    packet_.writeUint8(10, config.sleepEnabled() ? 1 : 0);
}

bool SetDeviceConfigRequest::parse(const HidRawPacket& response)
{
    return checkEcho(response) && checkRepeated(response, 1, 1);
}

} // namespace korvane
