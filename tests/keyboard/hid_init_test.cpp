#include "keyboard/hid/hid_exception.h"
#include "keyboard/hid/hid_keyboard_service.h"
#include "simulator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

// The library is initialised once per process, so a failing hid_init is tried in a fresh one:
// the thread-safe death-test style re-runs this executable for just this test.
TEST(HidInitDeathTest, aFailingInitRaisesTheLibraryErrorAndCreatesNoService)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            keyboard_sim::Simulator::instance().setInitFails(true);
            try {
                korvane::HidKeyboardService service;
            } catch (const korvane::HidException& e) {
                std::cerr << e.toString() << std::endl;
                // A later use tries again and succeeds once the library does.
                keyboard_sim::Simulator::instance().setInitFails(false);
                korvane::HidKeyboardService second;
                std::exit(keyboard_sim::Simulator::instance().initCalls() == 2 ? 0 : 3);
            }
            std::exit(2);
        },
        ::testing::ExitedWithCode(0), "HID Exception: simulated hid_init failure");
}

} // namespace
