#pragma once

#include "keyboard/hid/hid_timing.h"
#include "keyboard/hid/raw_hid_device.h"

#include <memory>
#include <vector>

namespace korvane {

// The HID platform object: initialises the library once per process and lists interfaces.
class HidDeviceManager {
public:
    // Prints the version line and runs hid_init on first use; throws HidException when it fails
    // (the next use tries again).
    static HidDeviceManager& instance();

    // Every interface on the bus, in the library's order, fresh and not open.
    std::vector<std::shared_ptr<RawHidDevice>> enumerate(const HidTiming& timing) const;

private:
    HidDeviceManager();
};

} // namespace korvane
