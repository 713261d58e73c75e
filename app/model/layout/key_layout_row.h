#pragma once

#include "model/layout/key_layout.h"

#include <ostream>
#include <string>
#include <vector>

namespace korvane {

// One row of keys, left to right.
struct KeyLayoutRow {
    std::vector<KeyLayout> keys;
    double x = 0; // kept for completeness; the view never reads it
    double y = 0; // extra gap above the row, in key units

    bool operator==(const KeyLayoutRow&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

inline std::ostream& operator<<(std::ostream& out, const KeyLayoutRow& value)
{
    return out << value.toString();
}

} // namespace korvane
