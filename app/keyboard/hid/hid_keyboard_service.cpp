/*
 * Narrows the process-wide HID enumeration to the keyboard's vendor-defined interface and wraps
 * each match as a HidKeyboardDevice whose connection is the RawHidDevice itself.
 */
#include "keyboard/hid/hid_keyboard_service.h"

#include "keyboard/hid/hid_device_manager.h"
#include "keyboard/hid/hid_exception.h"

namespace korvane {

HidKeyboardService::HidKeyboardService(HidTiming timing)
    : timing_(timing)
{
    // Called only for its side effect: the first call initialises the library, so a failing init
    // shows up here as HidException.
    HidDeviceManager::instance();
}

std::vector<HidKeyboardDevice> HidKeyboardService::listKeyboards() const
{
    std::vector<std::shared_ptr<RawHidDevice>> raw;
    try {
        raw = HidDeviceManager::instance().enumerate(timing_);
    } catch (const std::exception& e) {
        throw AssertionFailure(std::string("Listing HID devices failed: ") + e.what());
    }
    std::vector<HidKeyboardDevice> keyboards;
    for (const auto& device : raw) {
        // All three of usage page, usage and vendor id must match; product id is not checked, so
        // any product of that vendor passes.
        if (device->usagePage != usagePage || device->usage != usage || device->vendorId != vendorId)
            continue;
        keyboards.push_back(HidKeyboardDevice{device->usagePage, device->usage, device->vendorId, device->productId,
            device->serialNumber, device->productString, device->path, device});
    }
    return keyboards;
}

} // namespace korvane
