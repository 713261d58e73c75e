/*
 * Gives each command a readable name for logs and streams, prefixed with the enum's name.
 */
#include "keyboard/protocol/command_id.h"

namespace korvane {

namespace {

const char* nameOf(CommandId command)
{
    // Every enumerator has a case; a byte cast to CommandId that matches none, such as 0x40, falls
    // through to "unknown".
    switch (command) {
    case CommandId::getProtocolVersion:
        return "getProtocolVersion";
    case CommandId::getKeyboardInfo:
        return "getKeyboardInfo";
    case CommandId::getKeymapSettingsStatus:
        return "getKeymapSettingsStatus";
    case CommandId::keymapSettingsSave:
        return "keymapSettingsSave";
    case CommandId::keymapSettingsDelete:
        return "keymapSettingsDelete";
    case CommandId::getLayer:
        return "getLayer";
    case CommandId::setLayer:
        return "setLayer";
    case CommandId::getMacroConfig:
        return "getMacroConfig";
    case CommandId::setMacroConfig:
        return "setMacroConfig";
    case CommandId::getMacro:
        return "getMacro";
    case CommandId::setMacro:
        return "setMacro";
    case CommandId::getDeviceConfig:
        return "getDeviceConfig";
    case CommandId::setDeviceConfig:
        return "setDeviceConfig";
    case CommandId::getSettingsStatus:
        return "getSettingsStatus";
    }
    return "unknown";
}

} // namespace

std::string toString(CommandId command)
{
    // For CommandId::setLayer this gives "CommandId.setLayer"; an unlisted value gives
    // "CommandId.unknown".
    return std::string("CommandId.") + nameOf(command);
}

} // namespace korvane
