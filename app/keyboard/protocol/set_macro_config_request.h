#pragma once

#include <cstdint>

#include "keyboard/protocol/keyboard_request.h"
#include "model/macro_config.h"

namespace korvane {

// Writes the binding count and default times of a macro; values are not range-checked here.
class SetMacroConfigRequest : public KeyboardRequest {
public:
    SetMacroConfigRequest(std::int64_t macro, const MacroConfig& config);
};

} // namespace korvane
