#pragma once

#include "keyboard/protocol/keyboard_request.h"
#include "model/device_config.h"

namespace korvane {

// Writes the idle and sleep settings.
class SetDeviceConfigRequest : public KeyboardRequest {
public:
    explicit SetDeviceConfigRequest(const DeviceConfig& config);

    bool parse(const HidRawPacket& response) override;
};

} // namespace korvane
