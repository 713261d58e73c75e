#pragma once

#include "keyboard/protocol/keyboard_request.h"
#include "model/firmware_info.h"

namespace korvane {

// Asks for the product code and the firmware versions of both units.
class GetFirmwareInfoRequest : public KeyboardRequest {
public:
    GetFirmwareInfoRequest();

    bool parse(const HidRawPacket& response) override;
    const FirmwareInfo& response() const { return response_; }

private:
    FirmwareInfo response_;
};

} // namespace korvane
