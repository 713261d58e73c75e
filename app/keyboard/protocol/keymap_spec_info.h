/*
 * Holds the keymap sizes and limits a keyboard reports as a read-only value, set once by the
 * constructor; a default object has every field zero. The defaulted operator== compares all fields
 * memberwise, and the std::hash specialization forwards to hash(), so the type can key unordered
 * containers. operator<< streams toString(), so the value can go straight into log lines.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace korvane {

// The keymap spec the keyboard reports. Columns come before rows here although the wire
// carries rows first.
class KeymapSpecInfo {
public:
    KeymapSpecInfo() = default;
    // Arguments follow field order, so positional calls must pass columns before rows; swapping
    // two of these int64 counts still compiles.
    KeymapSpecInfo(std::int64_t matrixCols,
        std::int64_t matrixRows,
        std::int64_t keymapLength,
        std::int64_t layerCount,
        std::int64_t macroCount,
        std::int64_t comboCount,
        std::int64_t macroBindingsMax,
        std::int64_t comboBindingsMax,
        std::int64_t bleProfileCount)
        : matrixCols_(matrixCols)
        , matrixRows_(matrixRows)
        , keymapLength_(keymapLength)
        , layerCount_(layerCount)
        , macroCount_(macroCount)
        , comboCount_(comboCount)
        , macroBindingsMax_(macroBindingsMax)
        , comboBindingsMax_(comboBindingsMax)
        , bleProfileCount_(bleProfileCount)
    {
    }

    std::int64_t matrixCols() const { return matrixCols_; }
    std::int64_t matrixRows() const { return matrixRows_; }
    std::int64_t keymapLength() const { return keymapLength_; }
    std::int64_t layerCount() const { return layerCount_; }
    std::int64_t macroCount() const { return macroCount_; }
    std::int64_t comboCount() const { return comboCount_; }
    std::int64_t macroBindingsMax() const { return macroBindingsMax_; }
    std::int64_t comboBindingsMax() const { return comboBindingsMax_; }
    std::int64_t bleProfileCount() const { return bleProfileCount_; }

    // True only when all nine fields match, so two specs that differ only in matrix size are
    // unequal.
    bool operator==(const KeymapSpecInfo&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t matrixCols_ = 0;
    std::int64_t matrixRows_ = 0;
    std::int64_t keymapLength_ = 0;
    std::int64_t layerCount_ = 0;
    std::int64_t macroCount_ = 0;
    std::int64_t comboCount_ = 0;
    std::int64_t macroBindingsMax_ = 0;
    std::int64_t comboBindingsMax_ = 0;
    std::int64_t bleProfileCount_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, const KeymapSpecInfo& value)
{
    return out << value.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::KeymapSpecInfo> {
    std::size_t operator()(const korvane::KeymapSpecInfo& value) const { return value.hash(); }
};
