#pragma once

#include "keyboard/protocol/keyboard_request.h"

namespace korvane {

// Makes the keyboard delete its stored keymap.
class KeymapSettingsDeleteRequest : public KeyboardRequest {
public:
    KeymapSettingsDeleteRequest();
};

} // namespace korvane
