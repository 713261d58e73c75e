#include "simulator.h"

#include <hidapi.h>

// The hidapi C functions, answered by the simulated bus. Exported from the test executables and
// from the preloadable library, so they take the place of the real library's.
using keyboard_sim::Simulator;

extern "C" {

int hid_init(void)
{
    return Simulator::instance().hidInit();
}

int hid_exit(void)
{
    return 0;
}

struct hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    return Simulator::instance().hidEnumerate(vendor_id, product_id);
}

void hid_free_enumeration(struct hid_device_info* devs)
{
    Simulator::instance().hidFreeEnumeration(devs);
}

hid_device* hid_open_path(const char* path)
{
    return Simulator::instance().hidOpenPath(path);
}

void hid_close(hid_device* dev)
{
    Simulator::instance().hidClose(dev);
}

int hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    return Simulator::instance().hidWrite(dev, data, length);
}

int hid_read(hid_device* dev, unsigned char* data, size_t length)
{
    return Simulator::instance().hidRead(dev, data, length);
}

// The simulated keyboard answers at once, so waiting adds nothing.
int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int)
{
    return Simulator::instance().hidRead(dev, data, length);
}

int hid_set_nonblocking(hid_device* dev, int nonblock)
{
    return Simulator::instance().hidSetNonblocking(dev, nonblock);
}

const wchar_t* hid_error(hid_device* dev)
{
    return Simulator::instance().hidError(dev);
}

} // extern "C"
