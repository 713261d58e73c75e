#pragma once

#include "keyboard/protocol/keyboard_request.h"
#include "keyboard/protocol/keymap_settings_status.h"

namespace korvane {

// Asks whether the keymap storage is busy and whether saving or loading failed.
class GetKeymapSettingsStatusRequest : public KeyboardRequest {
public:
    GetKeymapSettingsStatusRequest();

    bool parse(const HidRawPacket& response) override;
    const KeymapSettingsStatus& response() const { return response_; }

private:
    KeymapSettingsStatus response_;
};

} // namespace korvane
