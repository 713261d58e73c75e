/*
 * Gives the whole process one way into the HID library. The first call to instance builds the
 * manager, which prints a console line and runs the library's init, throwing HidException with the
 * library's error text when init fails. enumerate walks the library's linked device list and
 * copies each record into a RawHidDevice that shares the given timing. It then frees the list.
 */
#include "keyboard/hid/hid_device_manager.h"

#include "keyboard/hid/hid_api_bindings.h"
#include "keyboard/hid/hid_exception.h"

#include <cstdio>

namespace korvane {

HidDeviceManager& HidDeviceManager::instance()
{
    // A constructor that throws leaves this static uninitialised, so the next call to instance
    // runs the constructor again.
    static HidDeviceManager manager;
    return manager;
}

HidDeviceManager::HidDeviceManager()
{
    // Console only, not the log file.
    std::printf("hidapi version is 0.14.0\n");
    std::fflush(stdout);
    auto& hid = HidApiBindings::instance();
    if (hid.init() == -1)
        throw HidException(hid.error(nullptr));
}

std::vector<std::shared_ptr<RawHidDevice>> HidDeviceManager::enumerate(const HidTiming& timing) const
{
    auto& hid = HidApiBindings::instance();
    // Zero for both vendor and product id asks the library for every device.
    HidDeviceInfoRecord* first = hid.enumerate(0, 0);
    std::vector<std::shared_ptr<RawHidDevice>> devices;
    for (const HidDeviceInfoRecord* info = first; info; info = info->next) {
        devices.push_back(std::make_shared<RawHidDevice>(info->vendorId, info->productId,
            HidApiBindings::wideToUtf8(info->serialNumber), HidApiBindings::wideToUtf8(info->productString),
            info->path ? std::string(info->path) : std::string(), info->usagePage, info->usage, timing));
    }
    // The list is freed only after the loop, because every string has already been copied out of
    // the records; a null list has nothing to free.
    if (first)
        hid.freeEnumeration(first);
    return devices;
}

} // namespace korvane
