/*
 * Checks the keyboard simulator against the firmware contract by calling the hidapi functions
 * directly, with no application code in between. Each fixture test starts from the singleton
 * Simulator reset to one US keyboard. It opens that keyboard's vendor interface in non-blocking
 * mode and trades 64-byte requests for answers through exchange. The tests then check the
 * simulator's own records: violations, the exchange log, counts of open handles and enumerations,
 * and per-keyboard state such as keymap, stored and deletes. Faults and the answer delay are set
 * on the singleton before the exchanges they are meant to affect.
 */
#include "simulator.h"

#include <gtest/gtest.h>
#include <hidapi.h>

#include <cstring>
#include <cwchar>

// The simulator on its own, driven through the hidapi functions, as a firmware contract.
namespace {

using keyboard_sim::Model;
using keyboard_sim::Report;
using keyboard_sim::Simulator;

class SimFirmware : public ::testing::Test {
protected:
    // Each test starts from one US keyboard with no violations left over, whatever the test before
    // did to the singleton; objectsToSloppyRequests relies on this when it counts exactly one
    // violation after its own reset.
    void SetUp() override { Simulator::instance().reset({Model::us}); }

    hid_device* openVendorInterface(int keyboard = 0)
    {
        // The vendor interface of keyboard k is at path number 2k+1, so keyboard 0 is
        // /dev/hidraw-sim1 and keyboard 1 is /dev/hidraw-sim3.
        const std::string path = "/dev/hidraw-sim" + std::to_string(2 * keyboard + 1);
        hid_device* dev = hid_open_path(path.c_str());
        EXPECT_NE(dev, nullptr);
        // In non-blocking mode a read with no answer waiting returns 0 at once instead of hanging
        // the test, and exchange turns that into an empty vector.
        hid_set_nonblocking(dev, 1);
        return dev;
    }

    // One request and its answer; an empty result when nothing arrived.
    std::vector<unsigned char> exchange(hid_device* dev, std::vector<unsigned char> request)
    {
        // Pads the payload to 64 bytes and then puts report ID 0 in front, giving the 65 bytes
        // hid_write takes; {0x02, 0} becomes 0, 0x02 and 63 zeros.
        request.resize(64);
        request.insert(request.begin(), 0);
        EXPECT_EQ(hid_write(dev, request.data(), request.size()), 65);
        unsigned char buffer[64];
        // A single non-blocking read, so this only suits answers that are ready at once;
        // answersOnlyAfterItsDelay polls by hand for that reason.
        const int n = hid_read(dev, buffer, sizeof buffer);
        // Both "nothing arrived" (0) and a read error (-1) give an empty vector.
        return n > 0 ? std::vector<unsigned char>(buffer, buffer + n) : std::vector<unsigned char>{};
    }
};

TEST_F(SimFirmware, listsTypingAndVendorInterfaceOfEachKeyboard)
{
    // Two keyboards, US then JIS, to show that enumeration follows the order given to reset.
    Simulator::instance().reset({Model::us, Model::jis});
    hid_device_info* first = hid_enumerate(0, 0);
    std::vector<std::tuple<unsigned short, unsigned short, unsigned short>> seen;
    for (auto* info = first; info; info = info->next)
        seen.emplace_back(info->product_id, info->usage_page, info->usage);
    // The simulator counts the list as open until hid_free_enumeration releases it.
    EXPECT_EQ(Simulator::instance().openEnumerations(), 1);
    hid_free_enumeration(first);
    EXPECT_EQ(Simulator::instance().openEnumerations(), 0);
    using T = std::tuple<unsigned short, unsigned short, unsigned short>;
    // Each keyboard appears twice: its typing interface (generic desktop usage page 1, keyboard
    // usage 6), then its vendor interface (page 0xFF80, usage 0x81), in the order of the models.
    // US has product ID 0xE6BC and JIS has 0xE6BA.
    EXPECT_EQ(seen, (std::vector<T>{T{0xE6BC, 1, 6}, T{0xE6BC, 0xFF80, 0x81}, T{0xE6BA, 1, 6}, T{0xE6BA, 0xFF80, 0x81}}));
}

TEST_F(SimFirmware, reportsModelAndSpec)
{
    struct Case {
        Model model;
        unsigned char code;
    };
    // The US model reports code 2 and the JIS model code 1, the same codes productModelName maps
    // to names in the version tests.
    for (const Case c : {Case{Model::us, 2}, Case{Model::jis, 1}}) {
        Simulator::instance().reset({c.model});
        hid_device* dev = openVendorInterface();
        // Sub-request 0 of 0x02: byte 0 echoes the command and byte 2 holds the model code.
        const auto info = exchange(dev, {0x02, 0});
        ASSERT_EQ(info.size(), 64u);
        EXPECT_EQ(info[0], 0x02);
        EXPECT_EQ(info[2], c.code);
        // Sub-request 1 gives the spec; bytes 4 to 10 are expected to be the same for both models.
        const auto spec = exchange(dev, {0x02, 1});
        EXPECT_EQ(std::vector<unsigned char>(spec.begin() + 4, spec.begin() + 11),
            (std::vector<unsigned char>{108, 8, 8, 0, 32, 0, 5}));
        hid_close(dev);
    }
}

TEST_F(SimFirmware, layerWriteIsReadBack)
{
    hid_device* dev = openVendorInterface();
    // A header of four bytes and then two 10-byte records. The read request with 0x20 repeats the
    // same three bytes after the command, and the answer echoes all four before the records.
    std::vector<unsigned char> set = {0x21, 3, 12, 2};
    const unsigned char first[10] = {6, 0, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 1};
    const unsigned char second[10] = {9, 0, 0, 0, 0, 2, 0, 7, 0, 4};
    set.insert(set.end(), first, first + 10);
    set.insert(set.end(), second, second + 10);
    const auto ack = exchange(dev, set);
    EXPECT_EQ(ack[0], 0x21);
    const auto read = exchange(dev, {0x20, 3, 12, 2});
    EXPECT_EQ(std::vector<unsigned char>(read.begin(), read.begin() + 4), (std::vector<unsigned char>{0x20, 3, 12, 2}));
    // The records come back at offsets 4 and 14, byte for byte as written.
    EXPECT_EQ(0, std::memcmp(read.data() + 4, first, 10));
    EXPECT_EQ(0, std::memcmp(read.data() + 14, second, 10));
    // The second byte of each record is 0, which the reserved-byte rule in objectsToSloppyRequests
    // demands, so these writes record no violation.
    EXPECT_TRUE(Simulator::instance().violations().empty());
    hid_close(dev);
}

TEST_F(SimFirmware, saveGoesThroughBusyStorageAndSurvivesReplug)
{
    // The storage answers busy for three polls after a save is started.
    Simulator::instance().keyboard(0).faults.busyPolls = 3;
    hid_device* dev = openVendorInterface();
    // A config write (0x31) and then 0x11 to start the save; 0x10 polls, and byte 1 of its answer
    // is 1 while busy.
    exchange(dev, {0x31, 2, 4, 0, 50, 0, 20});
    exchange(dev, {0x11});
    std::vector<int> busy;
    for (int i = 0; i < 4; ++i)
        busy.push_back(exchange(dev, {0x10})[1]);
    // With busyPolls = 3, the first three polls see 1 and the fourth sees 0.
    EXPECT_EQ(busy, (std::vector<int>{1, 1, 1, 0}));
    // After a replug the open handle still works, and config 2 reads back as written, so the save
    // reached storage.
    Simulator::instance().keyboard(0).replug();
    const auto config = exchange(dev, {0x30, 2});
    EXPECT_EQ(std::vector<unsigned char>(config.begin(), config.begin() + 7), (std::vector<unsigned char>{0x30, 2, 4, 0, 50, 0, 20}));
    hid_close(dev);
}

TEST_F(SimFirmware, unsavedWritesAreLostOnReplugAndDeleteRestoresFactoryMap)
{
    auto& keyboard = Simulator::instance().keyboard(0);
    hid_device* dev = openVendorInterface();
    exchange(dev, {0x21, 0, 0, 1, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    keyboard.replug();
    // A write that was never saved is gone after a replug, and the keymap is the factory one
    // again.
    EXPECT_EQ(keyboard.keymap, keyboard_sim::SimKeyboard::factoryKeymap());
    exchange(dev, {0x21, 0, 0, 1, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    exchange(dev, {0x11});
    // Ends the busy period of the save directly instead of polling 0x10, so the delete request
    // 0x12 finds the storage idle.
    keyboard.busyRemaining = 0;
    exchange(dev, {0x12});
    // One delete brings back the factory keymap at once, without a replug, and leaves nothing
    // stored.
    EXPECT_EQ(keyboard.deletes, 1);
    EXPECT_EQ(keyboard.keymap, keyboard_sim::SimKeyboard::factoryKeymap());
    EXPECT_FALSE(keyboard.stored.has_value());
    hid_close(dev);
}

TEST_F(SimFirmware, objectsToSloppyRequests)
{
    struct Case {
        std::vector<unsigned char> request;
        const char* violation;
    };
    // Each request breaks exactly one rule, and the recorded violation must contain the phrase
    // given; the reset inside the loop keeps one case's violation out of the next.
    const Case cases[] = {
        {{0x01, 0, 0, 9}, "byte 3 is not 0"},
        {{0x21, 0, 0, 1, 6, 7}, "reserved byte of binding 0 is not 0"},
        {{0x20, 0, 104, 6}, "out of range"},
        {{0x51, 0, 0, 0, 39, 16, 0, 9, 39, 192, 2}, "sleep flag is 2"},
        {{0x77}, "unknown command 0x77"},
    };
    for (const auto& c : cases) {
        Simulator::instance().reset({Model::us});
        hid_device* dev = openVendorInterface();
        exchange(dev, c.request);
        const auto violations = Simulator::instance().violations();
        ASSERT_EQ(violations.size(), 1u) << c.violation;
        EXPECT_NE(violations[0].find(c.violation), std::string::npos) << violations[0];
        hid_close(dev);
    }
}

TEST_F(SimFirmware, objectsToASecondRequestBeforeTheAnswerWasRead)
{
    hid_device* dev = openVendorInterface();
    // Report ID 0 and then command 0x01; the second write comes before the answer to the first was
    // read.
    unsigned char request[65] = {0, 0x01};
    hid_write(dev, request, 65);
    hid_write(dev, request, 65);
    ASSERT_EQ(Simulator::instance().violations().size(), 1u);
    hid_close(dev);
}

TEST_F(SimFirmware, faultsOnDemand)
{
    auto& faults = Simulator::instance().keyboard(0).faults;
    // wrongEchoFor makes the answer to 0x01 echo another byte. silentFrom and readErrorAt count
    // exchanges from zero, so the third exchange gets no answer and the read of the fourth fails.
    faults.wrongEchoFor = 0x01;
    faults.silentFrom = 2;
    faults.readErrorAt = 3;
    hid_device* dev = openVendorInterface();
    // 0x81 is 0x01 with its top bit set.
    EXPECT_EQ(exchange(dev, {0x01})[0], 0x81);
    EXPECT_EQ(exchange(dev, {0x02, 0})[0], 0x02);
    EXPECT_TRUE(exchange(dev, {0x02, 0}).empty());
    unsigned char request[65] = {0, 0x10};
    hid_write(dev, request, 65);
    unsigned char buffer[64];
    EXPECT_EQ(hid_read(dev, buffer, 64), -1);
    EXPECT_STREQ(hid_error(dev), L"simulated read failure");
    hid_close(dev);
    // hid_close releases the simulator's handle even after a failed read.
    EXPECT_EQ(Simulator::instance().openHandles(), 0);
    const auto log = Simulator::instance().exchanges();
    // All four requests are logged; entry 2, the silent one, has no response.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_FALSE(log[2].response.has_value());
}

// Like a real keyboard, the answer is there only some time after the request; until then a
// non-blocking read finds nothing, and a second read later gets it whole.
TEST_F(SimFirmware, answersOnlyAfterItsDelay)
{
    using Clock = std::chrono::steady_clock;
    // Every answer becomes readable only 20 ms after its request.
    Simulator::instance().setAnswerDelay(std::chrono::milliseconds(20));
    hid_device* dev = openVendorInterface();
    std::vector<unsigned char> request = {0, 0x02, 0};
    request.resize(65);
    const auto sent = Clock::now();
    ASSERT_EQ(hid_write(dev, request.data(), request.size()), 65);
    unsigned char buffer[64];
    int n = hid_read(dev, buffer, sizeof buffer);
    // The first read is only checked when it returned within 20 ms, because a slow machine may
    // already be past the delay by then.
    if (Clock::now() - sent < std::chrono::milliseconds(20)) {
        EXPECT_EQ(n, 0) << "an answer before its delay";
    }
    while (n == 0)
        n = hid_read(dev, buffer, sizeof buffer);
    // However many empty reads came first, the whole 64-byte answer arrives only after the delay.
    EXPECT_GE(Clock::now() - sent, std::chrono::milliseconds(20));
    EXPECT_EQ(n, 64);
    EXPECT_EQ(buffer[0], 0x02);
    hid_close(dev);
}

TEST_F(SimFirmware, refusesReportIdsOtherThanZero)
{
    hid_device* dev = openVendorInterface();
    // Report ID 1 in the first byte: hid_write refuses it with -1 and the error text below.
    unsigned char request[65] = {1, 0x01};
    EXPECT_EQ(hid_write(dev, request, 65), -1);
    EXPECT_STREQ(hid_error(dev), L"Invalid report id");
    hid_close(dev);
}

} // namespace

namespace {

TEST(SimEnvironment, preloadedSimulatorTakesItsKeyboardsAndFaultsFromTheEnvironment)
{
    // The fault list applies to every keyboard: noBattery shows as batteryRight 255, and initFails
    // makes hidInit return -1.
    setenv("KORVANE_SIM_KEYBOARDS", "jis,us", 1);
    setenv("KORVANE_SIM_FAULTS", "protocol=2,noBattery,busy=7,vendor=0x1234,initFails", 1);
    setenv("KORVANE_SIM_LATENCY_US", "1500", 1);
    auto& sim = keyboard_sim::Simulator::instance();
    sim.configureFromEnvironment();
    // The variables belong to the whole process, so they are removed straight after they are read.
    unsetenv("KORVANE_SIM_KEYBOARDS");
    unsetenv("KORVANE_SIM_FAULTS");
    unsetenv("KORVANE_SIM_LATENCY_US");
    EXPECT_EQ(sim.answerDelay(), std::chrono::microseconds(1500));
    ASSERT_EQ(sim.keyboardCount(), 2);
    EXPECT_EQ(sim.keyboard(0).model(), keyboard_sim::Model::jis);
    EXPECT_EQ(sim.keyboard(1).model(), keyboard_sim::Model::us);
    // Each fault is checked on both keyboards, not just the first.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sim.keyboard(i).faults.protocolVersion, 2);
        EXPECT_EQ(sim.keyboard(i).batteryRight, 255);
        EXPECT_EQ(sim.keyboard(i).faults.busyPolls, 7);
        EXPECT_EQ(sim.keyboard(i).vendorId(), 0x1234);
    }
    EXPECT_EQ(sim.hidInit(), -1);
    // hidError with a null device gives a reason longer than 90 wide characters.
    EXPECT_GT(std::wcslen(sim.hidError(nullptr)), 90u) << "a reason as long as a real library's";
    // A reset with no models clears the delay and the init failure read from the environment.
    sim.reset();
    EXPECT_EQ(sim.answerDelay(), std::chrono::microseconds(0)) << "a reset is the keyboard as shipped";
    EXPECT_EQ(sim.hidInit(), 0);
}

} // namespace
