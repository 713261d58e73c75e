/*
 * Reads count bindings of a layer from offset on, using the shared chunk layout for both request
 * and response.
 */
#include "keyboard/protocol/get_layer_request.h"

#include "keyboard/protocol/behavior_chunk.h"

namespace korvane {

GetLayerRequest::GetLayerRequest(std::int64_t layer, std::int64_t offset, std::int64_t count)
    : KeyboardRequest(CommandId::getLayer)
    , count_(count)
{
    behavior_chunk::writeHeader(packet_, layer, offset, count);
}

bool GetLayerRequest::parse(const HidRawPacket& response)
{
    // Bytes 1 to 3 must repeat layer, offset and count, so a reply for another chunk is rejected.
    if (!checkEcho(response) || !checkRepeated(response, 1, 3))
        return false;
    response_ = behavior_chunk::readRaws(response, count_);
    return true;
}

} // namespace korvane
