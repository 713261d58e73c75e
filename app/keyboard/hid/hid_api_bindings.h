#pragma once

#include "keyboard/hid/hid_device_info_record.h"

#include <atomic>
#include <cstddef>
#include <string>

namespace korvane {

// The nine hidapi functions, looked up by name in the running process (the host keeps and
// exports them; a preloaded or linked simulator may stand in). Each is resolved on first call.
class HidApiBindings {
public:
    using Device = void*;

    // Fails with std::runtime_error when the process carries no hid_init.
    static HidApiBindings& instance();

    int init();
    std::string error(Device device);
    HidDeviceInfoRecord* enumerate(unsigned short vendorId, unsigned short productId);
    void freeEnumeration(HidDeviceInfoRecord* first);
    Device openPath(const char* path);
    void close(Device device);
    int read(Device device, unsigned char* data, std::size_t length);
    int write(Device device, const unsigned char* data, std::size_t length);
    int setNonblocking(Device device, int nonblock);

    // Wide strings of the library: one 32-bit unit per character; null reads as empty.
    static std::string wideToUtf8(const wchar_t* text);

private:
    HidApiBindings();
    void* function(std::atomic<void*>& slot, const char* name);

    std::atomic<void*> init_{nullptr}, error_{nullptr}, enumerate_{nullptr}, freeEnumeration_{nullptr},
        openPath_{nullptr}, close_{nullptr}, read_{nullptr}, write_{nullptr}, setNonblocking_{nullptr};
};

} // namespace korvane
