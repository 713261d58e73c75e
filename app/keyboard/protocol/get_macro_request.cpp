/*
 * Same chunk exchange as the layer read, with the macro index in byte 1 and the getMacro command
 * code.
 */
#include "keyboard/protocol/get_macro_request.h"

#include "keyboard/protocol/behavior_chunk.h"

namespace korvane {

GetMacroRequest::GetMacroRequest(std::int64_t macro, std::int64_t offset, std::int64_t count)
    : KeyboardRequest(CommandId::getMacro)
    , count_(count)
{
    behavior_chunk::writeHeader(packet_, macro, offset, count);
}

bool GetMacroRequest::parse(const HidRawPacket& response)
{
    // Bytes 1 to 3 must echo macro, offset and count; the stored count_ then sets how many records
    // are read.
    if (!checkEcho(response) || !checkRepeated(response, 1, 3))
        return false;
    response_ = behavior_chunk::readRaws(response, count_);
    return true;
}

} // namespace korvane
