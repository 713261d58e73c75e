/*
 * A key's place in the switch matrix as a row and column pair, which can be compared, hashed and
 * printed like the other layout values.
 */
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace korvane {

struct MatrixPos {
    int row = 0;
    int col = 0;

    bool operator==(const MatrixPos&) const = default;
    std::size_t hash() const;
    std::string toString() const;
};

inline std::ostream& operator<<(std::ostream& out, const MatrixPos& value)
{
    return out << value.toString();
}

} // namespace korvane
