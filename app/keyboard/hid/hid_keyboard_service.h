#pragma once

#include "keyboard/hid/hid_keyboard_device.h"
#include "keyboard/hid/hid_timing.h"

#include <vector>

namespace korvane {

// The keyboard's HID side for the rest of the application: created once at start-up.
class HidKeyboardService {
public:
    static constexpr int usagePage = 0xFF80;
    static constexpr int usage = 0x81;
    static constexpr int vendorId = 0x37B3;

    // Initialises the library (once per process); HidException when hid_init fails.
    explicit HidKeyboardService(HidTiming timing = {});
    virtual ~HidKeyboardService() = default;

    // The vendor-defined interfaces of the keyboard's vendor, in the library's order.
    // Any failure while listing is a programming or platform fault (AssertionFailure).
    virtual std::vector<HidKeyboardDevice> listKeyboards() const;

    const HidTiming& timing() const { return timing_; }

private:
    HidTiming timing_;
};

} // namespace korvane
