#pragma once

#include "keyboard/protocol/keyboard_request.h"
#include "keyboard/protocol/settings_status.h"

namespace korvane {

// Asks for the free bytes of the settings storage.
class GetSettingsStatusRequest : public KeyboardRequest {
public:
    GetSettingsStatusRequest();

    bool parse(const HidRawPacket& response) override;
    const SettingsStatus& response() const { return response_; }

private:
    SettingsStatus response_;
};

} // namespace korvane
