#pragma once

#include "keyboard/protocol/keyboard_request.h"
#include "keyboard/protocol/keymap_spec_info.h"

namespace korvane {

// Asks for the keymap spec of the keyboard.
class GetKeymapSpecInfoRequest : public KeyboardRequest {
public:
    GetKeymapSpecInfoRequest();

    bool parse(const HidRawPacket& response) override;
    const KeymapSpecInfo& response() const { return response_; }

private:
    KeymapSpecInfo response_;
};

} // namespace korvane
