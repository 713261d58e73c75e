/*
 * Hash and string forms for Matrix and MatrixPos. Each one seeds with its own type name and folds
 * in its two ints in declaration order.
 */
#include "model/layout/matrix.h"

#include "model/layout/layout_geometry.h"
#include "model/layout/matrix_pos.h"

#include <functional>
#include <string_view>

namespace korvane {

std::size_t Matrix::hash() const
{
    std::size_t seed = std::hash<std::string_view>{}("Matrix");
    hashCombine(seed, std::hash<int>{}(rows));
    hashCombine(seed, std::hash<int>{}(cols));
    return seed;
}

std::string Matrix::toString() const
{
    // Matrix{6, 18} prints as "Matrix(rows: 6, cols: 18)".
    return "Matrix(rows: " + std::to_string(rows) + ", cols: " + std::to_string(cols) + ")";
}

std::size_t MatrixPos::hash() const
{
    std::size_t seed = std::hash<std::string_view>{}("MatrixPos");
    hashCombine(seed, std::hash<int>{}(row));
    hashCombine(seed, std::hash<int>{}(col));
    return seed;
}

std::string MatrixPos::toString() const
{
    return "MatrixPos(row: " + std::to_string(row) + ", col: " + std::to_string(col) + ")";
}

} // namespace korvane
