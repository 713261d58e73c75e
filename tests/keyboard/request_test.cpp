/*
 * Checks the exact packets each keyboard request builds. Every request is checked against its
 * command id and the full packet, padded with zeros through packetOf. Chunk requests write a
 * four-byte header of command, index, offset and count, then 10 bytes per binding: id, a zeroed
 * reserved byte, and both parameters big-endian. Further tests cover the limits on chunk counts
 * and how a full chunk fills the packet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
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
#include "protocol_support.h"

using namespace korvane;
using testprotocol::packetOf;

namespace {

// Holds a nonzero reserved value and an all-ones second parameter, so the cases show byte order
// and that the reserved byte is not copied.
const BehaviorPacket twoRaws({BehaviorRaw(0x05, 7, 0x12345678, 0xA0B0C0D0), BehaviorRaw(0x01, 0, 4, 0xFFFFFFFF)});

struct EncodingCase {
    const char* name;
    std::function<std::unique_ptr<KeyboardRequest>()> make;
    CommandId command;
    HidRawPacket expected;
};

// Failures name the case instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const EncodingCase& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

class RequestEncoding : public ::testing::TestWithParam<EncodingCase> { };

TEST_P(RequestEncoding, WritesExactBytes)
{
    const auto request = GetParam().make();
    EXPECT_EQ(request->command(), GetParam().command);
    EXPECT_EQ(request->packet(), GetParam().expected);
}

// Values that are too wide are cut to fit: layer 257 goes out as 1 and offset 300 as 44. In
// setMacroConfig, 70000 - 65536 = 4464 = 0x1170 gives the bytes 0x11 0x70. In setDeviceConfig,
// 10000 = 0x2710 takes two bytes and 600000 = 0x000927C0 four bytes. In SleepOff, 0x1FFFFFFFF goes
// out as four 0xFF bytes.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestEncoding,
    ::testing::Values(
        EncodingCase{"getProtocolVersion", [] { return std::make_unique<GetProtocolVersionRequest>(); },
            CommandId::getProtocolVersion, packetOf({0x01})},
        EncodingCase{"getFirmwareInfo", [] { return std::make_unique<GetFirmwareInfoRequest>(); },
            CommandId::getKeyboardInfo, packetOf({0x02, 0})},
        EncodingCase{"getKeymapSpecInfo", [] { return std::make_unique<GetKeymapSpecInfoRequest>(); },
            CommandId::getKeyboardInfo, packetOf({0x02, 1})},
        EncodingCase{"getKeyboardStatusInfo", [] { return std::make_unique<GetKeyboardStatusInfoRequest>(); },
            CommandId::getKeyboardInfo, packetOf({0x02, 2})},
        EncodingCase{"getKeymapSettingsStatus", [] { return std::make_unique<GetKeymapSettingsStatusRequest>(); },
            CommandId::getKeymapSettingsStatus, packetOf({0x10})},
        EncodingCase{"keymapSettingsSave", [] { return std::make_unique<KeymapSettingsSaveRequest>(); },
            CommandId::keymapSettingsSave, packetOf({0x11})},
        EncodingCase{"keymapSettingsDelete", [] { return std::make_unique<KeymapSettingsDeleteRequest>(); },
            CommandId::keymapSettingsDelete, packetOf({0x12})},
        EncodingCase{"getLayer", [] { return std::make_unique<GetLayerRequest>(7, 102, 6); }, CommandId::getLayer,
            packetOf({0x20, 7, 102, 6})},
        EncodingCase{"getLayerTruncatesToBytes", [] { return std::make_unique<GetLayerRequest>(257, 300, 0); },
            CommandId::getLayer, packetOf({0x20, 1, 44, 0})},
        // reserved 7 in memory goes out as 0; parameters big-endian.
        EncodingCase{"setLayer", [] { return std::make_unique<SetLayerRequest>(3, 12, 2, twoRaws); },
            CommandId::setLayer,
            packetOf({0x21, 3, 12, 2, //
                0x05, 0, 0x12, 0x34, 0x56, 0x78, 0xA0, 0xB0, 0xC0, 0xD0, //
                0x01, 0, 0, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF})},
        EncodingCase{"setLayerWritesOnlyCount", [] { return std::make_unique<SetLayerRequest>(0, 0, 1, twoRaws); },
            CommandId::setLayer, packetOf({0x21, 0, 0, 1, 0x05, 0, 0x12, 0x34, 0x56, 0x78, 0xA0, 0xB0, 0xC0, 0xD0})},
        EncodingCase{"getMacroConfig", [] { return std::make_unique<GetMacroConfigRequest>(5); },
            CommandId::getMacroConfig, packetOf({0x30, 5})},
        // 70000 does not fit 16 bits: sent modulo 65536.
        EncodingCase{"setMacroConfig",
            [] { return std::make_unique<SetMacroConfigRequest>(2, MacroConfig(32, 70000, 0x0102)); },
            CommandId::setMacroConfig, packetOf({0x31, 2, 32, 0x11, 0x70, 0x01, 0x02})},
        EncodingCase{"getMacro", [] { return std::make_unique<GetMacroRequest>(7, 30, 2); }, CommandId::getMacro,
            packetOf({0x32, 7, 30, 2})},
        EncodingCase{"setMacro", [] { return std::make_unique<SetMacroRequest>(1, 6, 2, twoRaws); },
            CommandId::setMacro,
            packetOf({0x33, 1, 6, 2, //
                0x05, 0, 0x12, 0x34, 0x56, 0x78, 0xA0, 0xB0, 0xC0, 0xD0, //
                0x01, 0, 0, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF})},
        EncodingCase{"getDeviceConfig", [] { return std::make_unique<GetDeviceConfigRequest>(); },
            CommandId::getDeviceConfig, packetOf({0x50, 0})},
        EncodingCase{"setDeviceConfig",
            [] { return std::make_unique<SetDeviceConfigRequest>(DeviceConfig(10000, 600000, true)); },
            CommandId::setDeviceConfig, packetOf({0x51, 0, 0, 0, 0x27, 0x10, 0, 0x09, 0x27, 0xC0, 1})},
        EncodingCase{"setDeviceConfigSleepOff",
            [] { return std::make_unique<SetDeviceConfigRequest>(DeviceConfig(5000, 0x1FFFFFFFF, false)); },
            CommandId::setDeviceConfig, packetOf({0x51, 0, 0, 0, 0x13, 0x88, 0xFF, 0xFF, 0xFF, 0xFF, 0})},
        EncodingCase{"getSettingsStatus", [] { return std::make_unique<GetSettingsStatusRequest>(); },
            CommandId::getSettingsStatus, packetOf({0xB0})}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts from 0 to 6 are accepted, while 7 or -1 throw out_of_range. Offset 102 with 6 bindings is
// the last chunk of a 108-binding layer and is accepted.
TEST(ChunkRequests, CountAboveSixIsRejected)
{
    // Seven default bindings, so only the count can make the construction fail.
    const BehaviorPacket seven(std::vector<BehaviorRaw>(7));
    EXPECT_THROW(GetLayerRequest(0, 0, 7), std::out_of_range);
    EXPECT_THROW(GetMacroRequest(0, 0, 7), std::out_of_range);
    EXPECT_THROW(SetLayerRequest(0, 0, 7, seven), std::out_of_range);
    EXPECT_THROW(SetMacroRequest(0, 0, 7, seven), std::out_of_range);
    EXPECT_THROW(GetLayerRequest(0, 0, -1), std::out_of_range);
    EXPECT_NO_THROW(SetLayerRequest(0, 102, 6, BehaviorPacket(std::vector<BehaviorRaw>(6))));
}

// Six bindings fill 4 + 6 * 10 = 64 bytes. Binding 5 starts at 4 + 5 * 10 = 54 with id j + 1 = 6,
// and its second parameter 0x01020305 ends in 0x05 at byte 63.
TEST(ChunkRequests, SixRawsFillThePacketToTheLastByte)
{
    std::vector<BehaviorRaw> raws;
    for (int j = 0; j < 6; ++j)
        raws.emplace_back(j + 1, 0, 0, 0x01020300 + j);
    const SetMacroRequest request(0, 0, 6, BehaviorPacket(raws));
    EXPECT_EQ(request.packet().data()[54], 6); // id of raw 5
    EXPECT_EQ(request.packet().data()[63], 0x05); // last byte of its parameter2
}

TEST(ChunkRequests, FewerRawsThanCountAreRejected)
{
    // A count larger than the bindings given throws invalid_argument. A smaller count, as in
    // setLayerWritesOnlyCount, writes only the first bindings.
    EXPECT_THROW(SetLayerRequest(0, 0, 3, twoRaws), std::invalid_argument);
    EXPECT_THROW(SetMacroRequest(0, 0, 3, twoRaws), std::invalid_argument);
}
