#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace korvane {

// The protocol commands; each value is its one-byte code on the wire.
enum class CommandId : std::uint8_t {
    getProtocolVersion = 0x01,
    getKeyboardInfo = 0x02,
    getKeymapSettingsStatus = 0x10,
    keymapSettingsSave = 0x11,
    keymapSettingsDelete = 0x12,
    getLayer = 0x20,
    setLayer = 0x21,
    getMacroConfig = 0x30,
    setMacroConfig = 0x31,
    getMacro = 0x32,
    setMacro = 0x33,
    getDeviceConfig = 0x50,
    setDeviceConfig = 0x51,
    getSettingsStatus = 0xB0,
};

constexpr std::uint8_t commandCode(CommandId command)
{
    return static_cast<std::uint8_t>(command);
}

// "CommandId." followed by the value's name.
std::string toString(CommandId command);

inline std::ostream& operator<<(std::ostream& out, CommandId command)
{
    return out << toString(command);
}

} // namespace korvane
