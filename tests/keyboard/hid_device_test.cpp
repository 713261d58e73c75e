/*
 * Tests the HID layer against a simulated hidapi. It covers listing keyboards through
 * HidKeyboardService, the string forms of device records, and RawHidDevice's open, read, write and
 * close under faults the simulator injects. Every test resets the simulator in SetUp, and TearDown
 * checks that no device handle is left open, so a test that fails to close fails there.
 * vendorInterface picks a listed keyboard and casts its connection to RawHidDevice to reach the
 * raw calls. Fault flags are set on the simulated keyboard before the call they should affect.
 */
#include "keyboard/hid/hid_api_bindings.h"
#include "keyboard/hid/hid_device_info_record.h"
#include "keyboard/hid/hid_exception.h"
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/hid/raw_hid_device.h"
#include "simulator.h"

#include <gtest/gtest.h>
#include <hidapi.h>

#include <cstddef>
#include <future>

namespace {

using namespace korvane;
using keyboard_sim::Model;
using keyboard_sim::Simulator;
using namespace std::chrono_literals;

// Our mirror of the library's record must match the library's own layout.
static_assert(offsetof(HidDeviceInfoRecord, path) == offsetof(hid_device_info, path));
static_assert(offsetof(HidDeviceInfoRecord, vendorId) == offsetof(hid_device_info, vendor_id));
static_assert(offsetof(HidDeviceInfoRecord, productId) == offsetof(hid_device_info, product_id));
static_assert(offsetof(HidDeviceInfoRecord, serialNumber) == offsetof(hid_device_info, serial_number));
static_assert(offsetof(HidDeviceInfoRecord, productString) == offsetof(hid_device_info, product_string));
static_assert(offsetof(HidDeviceInfoRecord, usagePage) == offsetof(hid_device_info, usage_page));
static_assert(offsetof(HidDeviceInfoRecord, usage) == offsetof(hid_device_info, usage));
static_assert(offsetof(HidDeviceInfoRecord, next) == offsetof(hid_device_info, next));
// The size check catches a field added or missing after next, which the offset checks alone would
// not.
static_assert(sizeof(HidDeviceInfoRecord) == sizeof(hid_device_info));

// Two 50 ms values, used where a test waits for a time-out or wants listing to be quick.
constexpr HidTiming quick{50ms, 50ms};

class HidDevice : public ::testing::Test {
protected:
    void SetUp() override { Simulator::instance().reset({Model::us}); }
    void TearDown() override { EXPECT_EQ(Simulator::instance().openHandles(), 0); }

    // Deadlines stay at their defaults unless a test is about them: a loaded machine may take
    // far longer than 1 ms per pause.
    std::shared_ptr<RawHidDevice> vendorInterface(int keyboard = 0, HidTiming timing = {})
    {
        HidKeyboardService service(timing);
        auto keyboards = service.listKeyboards();
        // at() throws if fewer keyboards are listed than the index asks for, and the cast yields
        // null if the connection is not a RawHidDevice.
        auto device = std::dynamic_pointer_cast<RawHidDevice>(keyboards.at(static_cast<std::size_t>(keyboard)).connection);
        return device;
    }

    static std::vector<std::uint8_t> request(std::uint8_t command)
    {
        // Byte 0 stays zero and the command goes in byte 1. The 64-byte answer read back carries
        // the command at its byte 0, as exchangesReportsDeliveredInPieces checks.
        std::vector<std::uint8_t> bytes(65, 0);
        bytes[1] = command;
        return bytes;
    }
};

TEST_F(HidDevice, listsOnlyTheVendorInterfaceOfTheKeyboardVendor)
{
    struct Case {
        const char* name;
        std::vector<Model> models;
        std::optional<std::uint16_t> vendor, usage;
        std::size_t listed;
    };
    // A keyboard is listed only if both its vendor id and usage match, so changing either one on
    // the simulated keyboard hides it. A keyboard connected twice is listed twice.
    const Case cases[] = {
        {"one keyboard", {Model::us}, {}, {}, 1},
        {"connected twice", {Model::us, Model::us}, {}, {}, 2},
        {"none", {}, {}, {}, 0},
        {"other vendor", {Model::us}, 0x1234, {}, 0},
        {"other usage", {Model::jis}, {}, 0x82, 0},
    };
    for (const auto& c : cases) {
        Simulator::instance().reset(c.models);
        for (int i = 0; i < Simulator::instance().keyboardCount(); ++i) {
            Simulator::instance().keyboard(i).faults.vendorId = c.vendor;
            Simulator::instance().keyboard(i).faults.usage = c.usage;
        }
        const auto keyboards = HidKeyboardService(quick).listKeyboards();
        EXPECT_EQ(keyboards.size(), c.listed) << c.name;
        for (const auto& k : keyboards) {
            EXPECT_EQ(k.usagePage, 0xFF80);
            EXPECT_EQ(k.usage, 0x81);
            EXPECT_EQ(k.vid, 0x37B3);
        }
        // Listing must free the enumeration it got from the library in every case, including when
        // nothing matched.
        EXPECT_EQ(Simulator::instance().openEnumerations(), 0) << c.name;
    }
}

TEST_F(HidDevice, initialisesTheLibraryOncePerProcess)
{
    HidKeyboardService first(quick);
    // The count is read after the first service exists, so the second service must not add to it.
    // At most one call overall allows for the library having been set up earlier in the process.
    const int calls = Simulator::instance().initCalls();
    HidKeyboardService second(quick);
    EXPECT_EQ(Simulator::instance().initCalls(), calls);
    EXPECT_LE(calls, 1);
}

TEST_F(HidDevice, stringFormsShowTheRecordFields)
{
    const auto keyboards = HidKeyboardService(quick).listKeyboards();
    ASSERT_EQ(keyboards.size(), 1u);
    EXPECT_EQ(keyboards[0].toString(),
        "HidKeyboardDevice(usagePage: 65408, usage: 129, vid: 14259, pid: 59068, serialNumber: KV1000, "
        "productName: Korvane US, path: /dev/hidraw-sim1)");
    // RawHidDevice's own form prints VID and PID in hex without padding, but pads usage page and
    // usage to four hex digits, as the small case below shows.
    RawHidDevice raw(0x37B3, 0xE6BA, "S1", "Board", "/p", 0xFF80, 0x81);
    EXPECT_EQ(raw.toString(),
        "Device -> VID:PID: 0x37B3:0xE6BA Serial number: S1 Product name: Board Path: /p Usage page: 0xFF80 Usage: 0x0081");
    RawHidDevice small(0x1, 0x2A, "", "", "", 0x1, 0x6);
    EXPECT_EQ(small.toString(),
        "Device -> VID:PID: 0x1:0x2A Serial number:  Product name:  Path:  Usage page: 0x0001 Usage: 0x0006");
}

TEST_F(HidDevice, wideStringsAreReadUnitByUnit)
{
    // A null pointer yields an empty string. The second check covers characters beyond ASCII, up
    // to one outside the basic plane.
    EXPECT_EQ(HidApiBindings::wideToUtf8(nullptr), "");
    EXPECT_EQ(HidApiBindings::wideToUtf8(L"K\u00e9\u30ad\U0001F600"), "K\xC3\xA9\xE3\x82\xAD\xF0\x9F\x98\x80");
}

TEST_F(HidDevice, openingTwiceFailsAndLeavesItOpen)
{
    auto device = vendorInterface();
    EXPECT_TRUE(device->open());
    // The second open throws StateError and must keep the handle the first open got.
    try {
        device->open();
        FAIL() << "second open succeeded";
    } catch (const StateError& e) {
        EXPECT_STREQ(e.what(), "The hid device is already open.");
    }
    EXPECT_TRUE(device->isOpen());
    EXPECT_EQ(Simulator::instance().openHandles(), 1);
    device->close();
    EXPECT_FALSE(device->isOpen());
}

TEST_F(HidDevice, openFailuresCarryTheLibraryErrorAndLeakNoHandle)
{
    struct Case {
        bool openFails, nonblockingFails;
        const char* text;
    };
    // The first case fails the open itself. The second opens but then fails to switch to
    // non-blocking, so the handle it got must be closed again before the exception leaves.
    for (const Case c : {Case{true, false, "HID Exception: simulated open failure"},
             Case{false, true, "HID Exception: No such device"}}) {
        Simulator::instance().reset({Model::us});
        auto device = vendorInterface();
        Simulator::instance().keyboard(0).faults.openFails = c.openFails;
        Simulator::instance().keyboard(0).faults.nonblockingFails = c.nonblockingFails;
        if (c.nonblockingFails) {
            // The global error of the library is what open reports; set it as a failed open would.
            hid_open_path("/dev/none");
        }
        try {
            device->open();
            FAIL() << "open succeeded";
        } catch (const HidException& e) {
            EXPECT_EQ(e.toString(), c.text);
        }
        EXPECT_FALSE(device->isOpen());
        EXPECT_EQ(Simulator::instance().openHandles(), 0);
    }
}

TEST_F(HidDevice, readAndWriteNeedAHandle)
{
    auto device = vendorInterface();
    // Before open there is no handle, so read throws StateError with this message, and write
    // throws StateError too.
    EXPECT_THROW(
        {
            try {
                device->read();
            } catch (const StateError& e) {
                EXPECT_STREQ(e.what(), "The raw hid device is null.");
                throw;
            }
        },
        StateError);
    EXPECT_THROW(device->write(request(0x01)), StateError);
}

TEST_F(HidDevice, exchangesReportsDeliveredInPieces)
{
    auto& faults = Simulator::instance().keyboard(0).faults;
    // The simulator gives at most 10 bytes per read and takes at most 7 per write, so both loops
    // must repeat until the whole report has passed.
    faults.readChunk = 10;
    faults.writeChunk = 7;
    auto device = vendorInterface();
    device->open();
    device->write(request(0x02));
    const auto answer = device->read();
    ASSERT_EQ(answer.size(), 64u);
    EXPECT_EQ(answer[0], 0x02);
    EXPECT_EQ(answer[2], 2);
    const auto log = Simulator::instance().exchanges();
    // One logged exchange shows the pieces were joined into one request rather than counted as
    // several.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].request[0], 0x02);
    EXPECT_TRUE(Simulator::instance().violations().empty());
    device->close();
}

TEST_F(HidDevice, readEndsEarlyWhenTheDeviceIsClosedMeanwhile)
{
    // shortReadAt 0 makes the first answer stop partway, so read keeps polling; on the third poll
    // another thread closes the device.
    Simulator::instance().keyboard(0).faults.shortReadAt = 0;
    auto device = vendorInterface();
    device->open();
    device->write(request(0x01));
    int reads = 0;
    std::future<void> closing;
    // Another thread closes while the loop polls, as a session's close on time-out would.
    Simulator::instance().setReadHook([&] {
        if (++reads == 3)
            closing = std::async(std::launch::async, [&] { device->close(); });
    });
    const auto answer = device->read();
    // get waits for the close to finish before the checks.
    closing.get();
    // read returns the 32 bytes it had gathered when the close came, instead of throwing.
    EXPECT_EQ(answer.size(), 32u);
    EXPECT_FALSE(device->isOpen());
}

TEST_F(HidDevice, failuresOfTheLoops)
{
    struct Case {
        const char* name;
        std::function<void(keyboard_sim::Faults&)> fault;
        bool timeout;
        const char* text;
    };
    // The first three cases hang or answer too little and must end in HidTimeout no sooner than
    // quick's 50 ms. The last two must surface the simulated library error as an HidException.
    const Case cases[] = {
        {"silent keyboard", [](auto& f) { f.silentFrom = 0; }, true, ""},
        {"write takes nothing", [](auto& f) { f.stallWrites = true; }, true, ""},
        {"half an answer", [](auto& f) { f.shortReadAt = 0; }, true, ""},
        {"read error", [](auto& f) { f.readErrorAt = 0; }, false, "HID Exception: simulated read failure"},
        {"write error", [](auto& f) { f.writeErrorAt = 0; }, false, "HID Exception: simulated write failure"},
    };
    for (const auto& c : cases) {
        Simulator::instance().reset({Model::us});
        c.fault(Simulator::instance().keyboard(0).faults);
        auto device = vendorInterface(0, quick);
        device->open();
        const auto started = std::chrono::steady_clock::now();
        try {
            device->write(request(0x01));
            device->read();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const HidTimeout&) {
            EXPECT_TRUE(c.timeout) << c.name;
            EXPECT_GE(std::chrono::steady_clock::now() - started, 50ms) << c.name;
        } catch (const HidException& e) {
            EXPECT_FALSE(c.timeout) << c.name;
            EXPECT_EQ(e.toString(), c.text) << c.name;
        }
        // Closed in every case so TearDown finds no open handle.
        device->close();
    }
}

} // namespace
