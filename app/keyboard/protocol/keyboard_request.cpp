/*
 * Base of every request: fills byte 0 with the command code and offers the echo and parameter
 * checks that subclass parse methods combine.
 */
#include "keyboard/protocol/keyboard_request.h"

#include "log/app_logger.h"

namespace korvane {

KeyboardRequest::KeyboardRequest(CommandId command)
    : command_(command)
{
    // Runs before a subclass constructor body, which then writes its own bytes from 1 on.
    packet_.writeUint8(0, commandCode(command));
}

bool KeyboardRequest::parse(const HidRawPacket& response)
{
    // Used as is by requests that carry no reply data.
    return checkEcho(response);
}

bool KeyboardRequest::checkEcho(const HidRawPacket& response) const
{
    if (response.data()[0] != commandCode(command_)) {
        appLogger().warning("invalid command id");
        return false;
    }
    return true;
}

bool KeyboardRequest::checkRepeated(const HidRawPacket& response, std::size_t first, std::size_t last) const
{
    // The range is inclusive, and a mismatch logs nothing, unlike checkEcho.
    for (std::size_t i = first; i <= last; ++i)
        if (response.data()[i] != packet_.data()[i])
            return false;
    return true;
}

} // namespace korvane
