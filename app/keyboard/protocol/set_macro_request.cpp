/*
 * Same layout as SetLayerRequest under the setMacro command: behavior_chunk writes the macro,
 * offset and count header, then count raws.
 */
#include "keyboard/protocol/set_macro_request.h"

#include "keyboard/protocol/behavior_chunk.h"

namespace korvane {

SetMacroRequest::SetMacroRequest(std::int64_t macro, std::int64_t offset, std::int64_t count, const BehaviorPacket& packet)
    : KeyboardRequest(CommandId::setMacro)
{
    behavior_chunk::writeHeader(packet_, macro, offset, count);
    behavior_chunk::writeRaws(packet_, count, packet);
}

} // namespace korvane
