#pragma once

#include "keyboard/protocol/keyboard_request.h"
#include "model/device_config.h"

namespace korvane {

// Reads the idle and sleep settings.
class GetDeviceConfigRequest : public KeyboardRequest {
public:
    GetDeviceConfigRequest();

    bool parse(const HidRawPacket& response) override;
    const DeviceConfig& response() const { return response_; }

private:
    DeviceConfig response_;
};

} // namespace korvane
