#pragma once

#include <cstdint>

// Keeps the HID library's functions in the executable and in its exported symbols, so the
// application library can look them up at run time although nothing here calls them.
extern "C" std::uintptr_t korvane_hid_anchor_symbols(void);
