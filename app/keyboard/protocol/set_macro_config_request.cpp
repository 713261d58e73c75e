/*
 * Packs the macro number and binding count as single bytes at 1 and 2, and the default tap and
 * wait ms as 16-bit values at 3 and 5.
 */
#include "keyboard/protocol/set_macro_config_request.h"

namespace korvane {

SetMacroConfigRequest::SetMacroConfigRequest(std::int64_t macro, const MacroConfig& config)
    : KeyboardRequest(CommandId::setMacroConfig)
{
    packet_.writeUint8(1, macro);
    packet_.writeUint8(2, config.bindingsCount());
    packet_.writeUint16(3, config.defaultTapMs());
    packet_.writeUint16(5, config.defaultWaitMs());
}

} // namespace korvane
