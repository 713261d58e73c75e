#pragma once

#include "model/layout/keyboard_layout.h"
#include "model/layout/keycap_shape.h"
#include "model/layout/layout_geometry.h"

#include <vector>

namespace korvane {

// Where one key of a layout is drawn, relative to the key area's top-left corner.
struct KeyPlacement {
    int index = 0;
    LayoutPoint topLeft;
    KeycapShape shape;

    bool operator==(const KeyPlacement&) const = default;
};

// Places every key in row and key order: gaps and widths advance by the pitch (unit plus
// spacing), a key's height never moves the following row.
std::vector<KeyPlacement> placeKeys(const KeyboardLayout& layout, const KeycapShape& keycapTemplate);

} // namespace korvane
