#pragma once

#include "model/layout/key_layout_row.h"

#include <string_view>

namespace korvane {

// Reads one row of a layout written in the compact notation of the layout tables:
//   "0, 1(+1), 9(+1.75 w1.25), 3/16(w1.5 h2 P), 1 to 12"
// A key is its matrix column (or row/column), then optional values in parentheses:
// "+g" gap, "wN" width, "hN" height, "yN" offset, "P" the ISO enter polygon.
// "a to b" stands for the plain keys a..b. Malformed text is a programming error
// (std::invalid_argument): the tables are constants.
KeyLayoutRow parseKeyLayoutRow(int matrixRow, double rowY, std::string_view keys);

// The ISO/JIS enter outline, in key units from the key's top-left corner.
const LayoutPolygon& isoEnterPolygon();

} // namespace korvane
