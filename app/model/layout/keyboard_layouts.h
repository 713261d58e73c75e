#pragma once

#include "model/layout/keyboard_layout.h"

namespace korvane {

// The four constant layouts, built on first use and kept for the process.
const KeyboardLayout& usKeyboardLayout(); // 6 x 18, US model
const KeyboardLayout& jisKeyboardLayout(); // 6 x 18, JIS model
const KeyboardLayout& ansiPickerLayout(); // 6 x 22, key picker ANSI tab
const KeyboardLayout& isoJisPickerLayout(); // 6 x 22, key picker ISO/JIS tab

} // namespace korvane
