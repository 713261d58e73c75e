/*
 * Checks, for each keyboard request type, how parse() treats a response packet. A good packet is
 * accepted and its decoded record is stored. Each bad packet is rejected and leaves the record at
 * its default. A packet echoing another command is rejected with a single "invalid command id"
 * warning. Each ResponseCase supplies a factory for a fresh request, a function that reads the
 * stored record as text, and the packets and expected strings; the parameterised ResponseChecks
 * suite runs the same four tests over every case. Two plain tests cover record equality and the
 * silent rejection of a wrong sub-code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
#include "support/log_capture.h"
#include "protocol_support.h"

using namespace korvane;
using testprotocol::packetOf;

namespace {

// The stored response of a request in its string form; "" for requests without one.
template <typename R>
std::function<std::string(const KeyboardRequest&)> responseOf()
{
    // The reference dynamic_cast throws std::bad_cast if make builds a request of another type
    // than R, so a row that pairs the wrong factory and reader fails with an exception.
    return [](const KeyboardRequest& request) { return dynamic_cast<const R&>(request).response().toString(); };
}

// Used by the set, save and delete requests, whose good and default strings are both empty, so for
// them only the boolean from parse() is really checked.
std::string noResponse(const KeyboardRequest&)
{
    return "";
}

// One row of the table. name also becomes the test-name suffix, so it must be unique and usable as
// an identifier. make builds a new request on every call, so no test sees state left by another.
// good must parse to parsed, and defaultValue is what stored yields before any parse or after a
// rejected one.
struct ResponseCase {
    const char* name;
    std::function<std::unique_ptr<KeyboardRequest>()> make;
    std::function<std::string(const KeyboardRequest&)> stored;
    HidRawPacket good;
    std::string parsed;
    std::string defaultValue;
    // Each fails exactly one check: echo, sub-code or a repeated parameter.
    std::vector<HidRawPacket> bad;
};

// Failures name the case instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const ResponseCase& c, std::ostream* out)
{
    *out << c.name;
}

// A one-entry behavior payload shared by the SetLayer and SetMacro factories; those requests need
// data to send, but their responses are read with noResponse.
const BehaviorPacket oneRaw({BehaviorRaw(1, 0, 2, 3)});

} // namespace

// Parameterised fixture: each TEST_P below runs once per ResponseCase in the Requests
// instantiation.
class ResponseChecks : public ::testing::TestWithParam<ResponseCase> { };

TEST_P(ResponseChecks, DefaultBeforeAnyResponse)
{
    // A request that has never parsed must already report the default, because the failure tests
    // compare against that same string.
    EXPECT_EQ(GetParam().stored(*GetParam().make()), GetParam().defaultValue);
}

TEST_P(ResponseChecks, PassingResponseIsStored)
{
    // The capture is installed before parsing so the test can assert that an accepted response
    // writes no warning.
    auto& log = testsupport::LogCapture::install();
    const auto request = GetParam().make();
    EXPECT_TRUE(request->parse(GetParam().good));
    EXPECT_EQ(GetParam().stored(*request), GetParam().parsed);
    EXPECT_TRUE(log.messages(korvane::AppLogger::Level::warning).empty());
}

TEST_P(ResponseChecks, FailingResponseKeepsTheDefault)
{
    // Each bad packet gets a new request, so a field written while one packet is being rejected
    // cannot pass unnoticed behind the next. The index in the message names the failing packet.
    // getDeviceConfigSleepOff has an empty list and runs no iterations.
    for (std::size_t i = 0; i < GetParam().bad.size(); ++i) {
        const auto request = GetParam().make();
        EXPECT_FALSE(request->parse(GetParam().bad[i])) << "bad response " << i;
        EXPECT_EQ(GetParam().stored(*request), GetParam().defaultValue) << "bad response " << i;
    }
}

TEST_P(ResponseChecks, OtherCommandsEchoFails)
{
    // A response that would decode, but from another command.
    auto& log = testsupport::LogCapture::install();
    const auto request = GetParam().make();
    auto bytes = GetParam().good.data();
    // Changes only the command-id byte: 0x50 becomes 0x51 and any other id becomes 0x50. The id
    // therefore always differs from the request's own, even for getDeviceConfig (0x50) and
    // setDeviceConfig (0x51).
    bytes[0] = bytes[0] == 0x50 ? 0x51 : 0x50;
    EXPECT_FALSE(request->parse(HidRawPacket(bytes)));
    EXPECT_EQ(GetParam().stored(*request), GetParam().defaultValue);
    // Exactly one warning with this text, unlike a wrong sub-code, which the last test shows logs
    // nothing.
    EXPECT_EQ(log.messages(korvane::AppLogger::Level::warning), std::vector<std::string>{"invalid command id"});
}

// Expected strings are the records' toString(). Multi-byte fields read big-endian: the protocol
// bytes 0x01 0x02 give 258, the settings bytes 0x01..0x04 give 16909060, and the device-config
// bytes 0x00 0x00 0x4E 0x20 give idleTime 20000. Values print unsigned where the record is
// unsigned, so 0xFFFFFFFE is 4294967294. Each bad packet changes one thing; getLayer's list alters
// the first, second and third parameter in turn and then the command id.
INSTANTIATE_TEST_SUITE_P(
    Requests, ResponseChecks,
    ::testing::Values(
        ResponseCase{"getProtocolVersion", [] { return std::make_unique<GetProtocolVersionRequest>(); },
            responseOf<GetProtocolVersionRequest>(), packetOf({0x01, 0x01, 0x02, 0xFF}),
            "Protocol(version: 258)", "Protocol(version: -1)", {packetOf({0x02, 0x01, 0x02})}},
        ResponseCase{"getFirmwareInfo", [] { return std::make_unique<GetFirmwareInfoRequest>(); },
            responseOf<GetFirmwareInfoRequest>(),
            packetOf({0x02, 0, 2, 0x00, 0x01, 0x02, 0x03, 0xFF, 0xFF, 0xFF, 0xFE}),
            "FirmwareInfo(productCode: 2, appVersionLeft: 66051, appVersionRight: 4294967294)",
            "FirmwareInfo(productCode: -1, appVersionLeft: 4294967295, appVersionRight: 4294967295)",
            // A KeymapSpecInfo answer (sub-code 1) never fills the firmware record.
            {packetOf({0x02, 1, 2, 0, 1, 2, 3}), packetOf({0x01, 0, 2})}},
        ResponseCase{"getKeymapSpecInfo", [] { return std::make_unique<GetKeymapSpecInfoRequest>(); },
            responseOf<GetKeymapSpecInfoRequest>(), packetOf({0x02, 1, 6, 18, 108, 8, 8, 0, 32, 0, 0}),
            "KeymapSpecInfo(matrixCols: 18, matrixRows: 6, keymapLength: 108, layerCount: 8, macroCount: 8, "
            "comboCount: 0, macroBindingsMax: 32, comboBindingsMax: 0, bleProfileCount: 0)",
            "KeymapSpecInfo(matrixCols: 0, matrixRows: 0, keymapLength: 0, layerCount: 0, macroCount: 0, "
            "comboCount: 0, macroBindingsMax: 0, comboBindingsMax: 0, bleProfileCount: 0)",
            {packetOf({0x02, 0, 6, 18, 108, 8, 8}), packetOf({0x02, 2, 6, 18, 108, 8, 8})}},
        ResponseCase{"getKeyboardStatusInfo", [] { return std::make_unique<GetKeyboardStatusInfoRequest>(); },
            responseOf<GetKeyboardStatusInfoRequest>(), packetOf({0x02, 2, 0x01, 0x00, 0x00, 0x00, 80, 255}),
            "KeyboardStatusInfo(upTimeMillseconds: 16777216, batteryLevelLeft: 80, batteryLevelRight: 255)",
            "KeyboardStatusInfo(upTimeMillseconds: 0, batteryLevelLeft: 255, batteryLevelRight: 255)",
            {packetOf({0x02, 1, 0, 0, 0, 1, 80, 90})}},
        ResponseCase{"getKeymapSettingsStatus", [] { return std::make_unique<GetKeymapSettingsStatusRequest>(); },
            responseOf<GetKeymapSettingsStatusRequest>(), packetOf({0x10, 1, 2, 3}),
            "KeymapSettingsStatus(busy: 1, saveError: 2, loadError: 3)",
            "KeymapSettingsStatus(busy: 0, saveError: 0, loadError: 0)", {packetOf({0x11, 1, 2, 3})}},
        ResponseCase{"keymapSettingsSave", [] { return std::make_unique<KeymapSettingsSaveRequest>(); }, noResponse,
            packetOf({0x11, 9, 9}), "", "", {packetOf({0x12})}},
        ResponseCase{"keymapSettingsDelete", [] { return std::make_unique<KeymapSettingsDeleteRequest>(); }, noResponse,
            packetOf({0x12}), "", "", {packetOf({0x11})}},
        ResponseCase{"getLayer", [] { return std::make_unique<GetLayerRequest>(2, 6, 1); },
            responseOf<GetLayerRequest>(), packetOf({0x20, 2, 6, 1, 4, 9, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
            // reserved is read as received; parameters zero-extended.
            "BehaviorPacket(raws: [BehaviorRaw(id: 4, reserved: 9, parameter1: 256, parameter2: 4294967295)])",
            "BehaviorPacket(raws: [])",
            {packetOf({0x20, 3, 6, 1, 4}), packetOf({0x20, 2, 0, 1, 4}), packetOf({0x20, 2, 6, 2, 4}),
                packetOf({0x32, 2, 6, 1, 4})}},
        ResponseCase{"getLayerEmptyChunk", [] { return std::make_unique<GetLayerRequest>(0, 0, 0); },
            responseOf<GetLayerRequest>(), packetOf({0x20, 0, 0, 0, 4, 9}), "BehaviorPacket(raws: [])",
            "BehaviorPacket(raws: [])", {packetOf({0x20, 0, 0, 1, 4, 9})}},
        ResponseCase{"setLayer", [] { return std::make_unique<SetLayerRequest>(1, 0, 1, oneRaw); }, noResponse,
            packetOf({0x21, 5, 5, 5}), "", "", {packetOf({0x20, 1, 0, 1})}},
        ResponseCase{"getMacroConfig", [] { return std::make_unique<GetMacroConfigRequest>(3); },
            responseOf<GetMacroConfigRequest>(), packetOf({0x30, 3, 32, 0x01, 0x00, 0x00, 0x0F}),
            "MacroConfig(bindingsCount: 32, defaultTapMs: 256, defaultWaitMs: 15)",
            "MacroConfig(bindingsCount: 0, defaultTapMs: 30, defaultWaitMs: 15)",
            {packetOf({0x30, 4, 32, 1, 0, 0, 15}), packetOf({0x31, 3, 32, 1, 0, 0, 15})}},
        ResponseCase{"setMacroConfig", [] { return std::make_unique<SetMacroConfigRequest>(3, MacroConfig()); },
            noResponse, packetOf({0x31}), "", "", {packetOf({0x30})}},
        ResponseCase{"getMacro", [] { return std::make_unique<GetMacroRequest>(7, 30, 2); }, responseOf<GetMacroRequest>(),
            packetOf({0x32, 7, 30, 2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, 2, 0, 0, 0, 0, 3, 0, 0, 0, 4}),
            "BehaviorPacket(raws: [BehaviorRaw(id: 1, reserved: 0, parameter1: 1, parameter2: 2), "
            "BehaviorRaw(id: 2, reserved: 0, parameter1: 3, parameter2: 4)])",
            "BehaviorPacket(raws: [])",
            {packetOf({0x32, 6, 30, 2}), packetOf({0x32, 7, 31, 2}), packetOf({0x32, 7, 30, 1}),
                packetOf({0x20, 7, 30, 2})}},
        ResponseCase{"setMacro", [] { return std::make_unique<SetMacroRequest>(0, 0, 1, oneRaw); }, noResponse,
            packetOf({0x33}), "", "", {packetOf({0x21})}},
        ResponseCase{"getDeviceConfig", [] { return std::make_unique<GetDeviceConfigRequest>(); },
            responseOf<GetDeviceConfigRequest>(),
            packetOf({0x50, 0, 0, 0, 0x4E, 0x20, 0, 0x0D, 0xBB, 0xA0, 0x80}),
            "DeviceConfig(idleTime: 20000, sleepTime: 900000, sleepEnabled: true)",
            "DeviceConfig(idleTime: 10000, sleepTime: 600000, sleepEnabled: true)",
            {packetOf({0x50, 1, 0, 0, 0x4E, 0x20}), packetOf({0x51, 0, 0, 0, 0x4E, 0x20})}},
        ResponseCase{"getDeviceConfigSleepOff", [] { return std::make_unique<GetDeviceConfigRequest>(); },
            responseOf<GetDeviceConfigRequest>(), packetOf({0x50, 0, 0, 0, 0x13, 0x88, 0, 0, 0, 0, 0}),
            "DeviceConfig(idleTime: 5000, sleepTime: 0, sleepEnabled: false)",
            "DeviceConfig(idleTime: 10000, sleepTime: 600000, sleepEnabled: true)", {}},
        ResponseCase{"setDeviceConfig",
            [] { return std::make_unique<SetDeviceConfigRequest>(DeviceConfig(5000, 300000, false)); },
            noResponse, packetOf({0x51, 0}), "", "", {packetOf({0x51, 1}), packetOf({0x50, 0})}},
        ResponseCase{"getSettingsStatus", [] { return std::make_unique<GetSettingsStatusRequest>(); },
            responseOf<GetSettingsStatusRequest>(), packetOf({0xB0, 0x01, 0x02, 0x03, 0x04}),
            "SettingsStatus(availableByte: 16909060)", "SettingsStatus(availableByte: -1)",
            {packetOf({0xB1, 0x01, 0x02, 0x03, 0x04})}}),
    [](const auto& info) { return std::string(info.param.name); });

// Records compare every field. Swapping matrixCols and matrixRows makes them unequal, and so does
// changing only loadError. A default KeyboardStatusInfo equals one built from 0, 255 and 255.
TEST(ResponseRecords, EqualityIsFieldByField)
{
    EXPECT_EQ(KeyboardStatusInfo(), KeyboardStatusInfo(0, 255, 255));
    EXPECT_NE(KeymapSpecInfo(18, 6, 108, 8, 8, 0, 32, 0, 0), KeymapSpecInfo(6, 18, 108, 8, 8, 0, 32, 0, 0));
    EXPECT_NE(KeymapSettingsStatus(0, 0, 1), KeymapSettingsStatus());
    EXPECT_EQ(BehaviorPacket({BehaviorRaw(1, 0, 2, 3)}), BehaviorPacket({BehaviorRaw(1, 0, 2, 3)}));
    EXPECT_NE(BehaviorPacket({BehaviorRaw(1, 0, 2, 3)}), BehaviorPacket());
}

TEST(ResponseChecks, OnlyAnEchoMismatchIsLogged)
{
    // A wrong sub-code answers false silently; the session reports the failed parse.
    auto& log = testsupport::LogCapture::install();
    GetFirmwareInfoRequest request;
    // Command id 0x02 matches, so the echo check passes; sub-code 1 is the KeymapSpecInfo one,
    // which the firmware request refuses.
    EXPECT_FALSE(request.parse(packetOf({0x02, 1, 2})));
    EXPECT_TRUE(log.messages(korvane::AppLogger::Level::warning).empty());
}
