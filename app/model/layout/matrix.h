#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace korvane {

// Dimensions of a switch matrix; a key's index is row x cols + column.
struct Matrix {
    int rows = 0;
    int cols = 0;

    bool operator==(const Matrix&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

inline std::ostream& operator<<(std::ostream& out, const Matrix& value)
{
    return out << value.toString();
}

} // namespace korvane
