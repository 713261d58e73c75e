/*
 * Builds a setLayer packet through behavior_chunk: first the layer, offset and count header, then
 * count raws taken from packet.
 */
#include "keyboard/protocol/set_layer_request.h"

#include "keyboard/protocol/behavior_chunk.h"

namespace korvane {

SetLayerRequest::SetLayerRequest(std::int64_t layer, std::int64_t offset, std::int64_t count, const BehaviorPacket& packet)
    : KeyboardRequest(CommandId::setLayer)
{
    behavior_chunk::writeHeader(packet_, layer, offset, count);
    behavior_chunk::writeRaws(packet_, count, packet);
}

} // namespace korvane
