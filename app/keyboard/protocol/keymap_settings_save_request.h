#pragma once

#include "keyboard/protocol/keyboard_request.h"

namespace korvane {

// Makes the keyboard store its current keymap.
class KeymapSettingsSaveRequest : public KeyboardRequest {
public:
    KeymapSettingsSaveRequest();
};

} // namespace korvane
