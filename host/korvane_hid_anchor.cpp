#include "korvane_hid_anchor.h"

#include <hidapi.h>

namespace {

// Writable data: the linker may neither fold the table nor drop the functions it names.
void* anchorTable[10] = {
    reinterpret_cast<void*>(&hid_init),
    reinterpret_cast<void*>(&hid_exit),
    reinterpret_cast<void*>(&hid_enumerate),
    reinterpret_cast<void*>(&hid_free_enumeration),
    reinterpret_cast<void*>(&hid_open_path),
    reinterpret_cast<void*>(&hid_close),
    reinterpret_cast<void*>(&hid_read),
    reinterpret_cast<void*>(&hid_write),
    reinterpret_cast<void*>(&hid_set_nonblocking),
    reinterpret_cast<void*>(&hid_error),
};

// Statically linked, hid_read would bring hid_read_timeout along; as a shared library it needs
// a reference of its own to stay among the exported symbols.
[[gnu::used]] void* readTimeoutAnchor = reinterpret_cast<void*>(&hid_read_timeout);

} // namespace

extern "C" std::uintptr_t korvane_hid_anchor_symbols(void)
{
    std::uintptr_t value = 0;
    for (void* address : anchorTable)
        value ^= reinterpret_cast<std::uintptr_t>(address);
    return value;
}
