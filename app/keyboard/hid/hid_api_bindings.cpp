/*
 * Calls the HID library through function pointers looked up by name in the running process, not
 * through link-time symbols. One lazily built instance resolves hid_init in its constructor, so a
 * process without the library fails on first use. Every other function is resolved on its first
 * call and cached in its own atomic slot. Each wrapper casts the cached address to the C signature
 * and forwards its arguments unchanged.
 */
#include "keyboard/hid/hid_api_bindings.h"

#include "model/utf8.h"

#include <dlfcn.h>
#include <stdexcept>

namespace korvane {

HidApiBindings& HidApiBindings::instance()
{
    // The instance is built on the first call. If the constructor throws, it stays unbuilt, so the
    // next call tries again.
    static HidApiBindings bindings;
    return bindings;
}

HidApiBindings::HidApiBindings()
{
    // A process without the library should fail here, at the first use, not mid-session.
    function(init_, "hid_init");
}

void* HidApiBindings::function(std::atomic<void*>& slot, const char* name)
{
    // The acquire load pairs with the release store below. Two threads that both find the slot
    // empty just look the name up twice.
    void* address = slot.load(std::memory_order_acquire);
    if (!address) {
        // RTLD_DEFAULT searches the symbols already loaded into the process; no library is opened
        // here.
        address = dlsym(RTLD_DEFAULT, name);
        if (!address)
            throw std::runtime_error(std::string("HID library function not found in the process: ") + name);
        slot.store(address, std::memory_order_release);
    }
    return address;
}

int HidApiBindings::init()
{
    return reinterpret_cast<int (*)()>(function(init_, "hid_init"))();
}

std::string HidApiBindings::error(Device device)
{
    auto f = reinterpret_cast<const wchar_t* (*)(Device)>(function(error_, "hid_error"));
    return wideToUtf8(f(device));
}

HidDeviceInfoRecord* HidApiBindings::enumerate(unsigned short vendorId, unsigned short productId)
{
    auto f = reinterpret_cast<HidDeviceInfoRecord* (*)(unsigned short, unsigned short)>(
        function(enumerate_, "hid_enumerate"));
    return f(vendorId, productId);
}

void HidApiBindings::freeEnumeration(HidDeviceInfoRecord* first)
{
    reinterpret_cast<void (*)(HidDeviceInfoRecord*)>(function(freeEnumeration_, "hid_free_enumeration"))(first);
}

HidApiBindings::Device HidApiBindings::openPath(const char* path)
{
    return reinterpret_cast<Device (*)(const char*)>(function(openPath_, "hid_open_path"))(path);
}

void HidApiBindings::close(Device device)
{
    reinterpret_cast<void (*)(Device)>(function(close_, "hid_close"))(device);
}

int HidApiBindings::read(Device device, unsigned char* data, std::size_t length)
{
    return reinterpret_cast<int (*)(Device, unsigned char*, std::size_t)>(function(read_, "hid_read"))(
        device, data, length);
}

int HidApiBindings::write(Device device, const unsigned char* data, std::size_t length)
{
    return reinterpret_cast<int (*)(Device, const unsigned char*, std::size_t)>(function(write_, "hid_write"))(
        device, data, length);
}

int HidApiBindings::setNonblocking(Device device, int nonblock)
{
    return reinterpret_cast<int (*)(Device, int)>(function(setNonblocking_, "hid_set_nonblocking"))(
        device, nonblock);
}

std::string HidApiBindings::wideToUtf8(const wchar_t* text)
{
    std::string out;
    // A null message gives an empty string.
    if (!text)
        return out;
    for (; *text; ++text)
        appendUtf8(static_cast<char32_t>(*text), out);
    return out;
}

} // namespace korvane
