#pragma once

#include <cstdint>

#include "keyboard/protocol/keyboard_request.h"
#include "model/macro_config.h"

namespace korvane {

// Reads the binding count and default times of a macro.
class GetMacroConfigRequest : public KeyboardRequest {
public:
    explicit GetMacroConfigRequest(std::int64_t macro);

    bool parse(const HidRawPacket& response) override;
    const MacroConfig& response() const { return response_; }

private:
    MacroConfig response_;
};

} // namespace korvane
