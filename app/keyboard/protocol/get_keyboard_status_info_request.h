#pragma once

#include "keyboard/protocol/keyboard_request.h"
#include "keyboard/protocol/keyboard_status_info.h"

namespace korvane {

// Asks for the up time and the battery levels.
class GetKeyboardStatusInfoRequest : public KeyboardRequest {
public:
    GetKeyboardStatusInfoRequest();

    bool parse(const HidRawPacket& response) override;
    const KeyboardStatusInfo& response() const { return response_; }

private:
    KeyboardStatusInfo response_;
};

} // namespace korvane
