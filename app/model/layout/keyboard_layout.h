#pragma once

#include "model/layout/key_layout_row.h"
#include "model/layout/matrix.h"

#include <ostream>
#include <string>
#include <vector>

namespace korvane {

struct KeyboardLayout {
    Matrix matrix;
    std::vector<KeyLayoutRow> layout; // top row first

    // Index of a key in a layer (product layouts) or in a picker grid.
    int keyIndex(const KeyLayout& key) const { return key.pos.row * matrix.cols + key.pos.col; }
    std::size_t keyCount() const;

    bool operator==(const KeyboardLayout&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

inline std::ostream& operator<<(std::ostream& out, const KeyboardLayout& value)
{
    return out << value.toString();
}

} // namespace korvane
