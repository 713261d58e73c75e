/*
 * Fuzz target for the keyboard protocol's response checks. The input is copied into one
 * packet-sized array. Its bytes 1 to 3 also supply the target, offset and count for building
 * sixteen requests. parseBoth feeds each request's parse the packet twice, and readResponse reads
 * any response that passes.
 */
#include "targets/keyboard_response_target.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "keyboard/protocol/get_device_config_request.h"
#include "keyboard/protocol/get_firmware_info_request.h"
#include "keyboard/protocol/get_keyboard_status_info_request.h"
#include "keyboard/protocol/get_keymap_settings_status_request.h"
#include "keyboard/protocol/get_keymap_spec_info_request.h"
#include "keyboard/protocol/get_layer_request.h"
#include "keyboard/protocol/get_macro_config_request.h"
#include "keyboard/protocol/get_macro_request.h"
#include "keyboard/protocol/get_protocol_version_request.h"
#include "keyboard/protocol/get_settings_status_request.h"
#include "keyboard/protocol/keymap_settings_delete_request.h"
#include "keyboard/protocol/keymap_settings_save_request.h"
#include "keyboard/protocol/set_device_config_request.h"
#include "keyboard/protocol/set_layer_request.h"
#include "keyboard/protocol/set_macro_config_request.h"
#include "keyboard/protocol/set_macro_request.h"

namespace korvane::fuzz {

namespace {

using Packet = std::array<std::uint8_t, HidRawPacket::size>;

// Reads what a passing response stored, so that its accessors and string forms run too.
template <class Request>
void readResponse(const Request& request)
{
    // Only responses that have a toString are read; for the others this branch compiles to
    // nothing.
    if constexpr (requires { request.response().toString(); })
        (void)request.response().toString();
}

template <class Request>
void parseBoth(const Request& made, const Packet& bytes)
{
    // Each parse runs on its own copy of the request, so the second parse starts from the unparsed
    // request rather than from what the first left behind.
    Request request = made;
    const bool passed = request.parse(HidRawPacket(std::span<const std::uint8_t>(bytes)));
    if (passed)
        readResponse(request);
    // The same bytes behind the request's own first four bytes: command, sub-code, parameters.
    Packet echoed = bytes;
    for (std::size_t i = 0; i < 4; ++i)
        echoed[i] = made.packet().data()[i];
    Request again = made;
    if (again.parse(HidRawPacket(std::span<const std::uint8_t>(echoed))))
        readResponse(again);
}

} // namespace

int keyboardResponses(const std::uint8_t* data, std::size_t size)
{
    // Shorter inputs leave the remaining bytes zero; longer inputs are cut to the packet size.
    Packet bytes{};
    for (std::size_t i = 0; i < bytes.size() && i < size; ++i)
        bytes[i] = data[i];
    // Parameters that make sense to the request builders, taken from the input.
    const std::int64_t target = bytes[1] % 8;
    const std::int64_t offset = bytes[2] % 108;
    const std::int64_t count = bytes[3] % 7;
    // An empty packet of bindings, passed with count 0 to the two set requests below.
    const BehaviorPacket behaviors;

    parseBoth(GetProtocolVersionRequest(), bytes);
    parseBoth(GetFirmwareInfoRequest(), bytes);
    parseBoth(GetKeyboardStatusInfoRequest(), bytes);
    parseBoth(GetKeymapSettingsStatusRequest(), bytes);
    parseBoth(GetKeymapSpecInfoRequest(), bytes);
    parseBoth(GetSettingsStatusRequest(), bytes);
    parseBoth(GetDeviceConfigRequest(), bytes);
    parseBoth(GetLayerRequest(target, offset, count), bytes);
    parseBoth(GetMacroRequest(target, offset, count), bytes);
    parseBoth(GetMacroConfigRequest(target), bytes);
    parseBoth(SetDeviceConfigRequest(DeviceConfig()), bytes);
    parseBoth(SetMacroConfigRequest(target, MacroConfig()), bytes);
    parseBoth(SetLayerRequest(target, offset, 0, behaviors), bytes);
    parseBoth(SetMacroRequest(target, offset, 0, behaviors), bytes);
    parseBoth(KeymapSettingsSaveRequest(), bytes);
    parseBoth(KeymapSettingsDeleteRequest(), bytes);
    return 0;
}

} // namespace korvane::fuzz
