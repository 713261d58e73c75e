#pragma once

#include "editor/drawing/keycap_style.h"

namespace korvane {

// Every picker key: near black, corner radius 4, a thin white border inside.
KeycapStyle pickerKeycapStyle(const KeycapShape& shape);

// The 45 x 45 key of a group section.
KeycapShape groupSectionKeycapShape();

} // namespace korvane
