/*
 * Checks the four built-in KeyboardLayout tables: the US and JIS product layouts on a 6x18 matrix
 * and the ANSI and ISO/JIS picker layouts on 6x22. Parametrised tests verify the matrix size, the
 * six rows, key counts, unique in-range key indices and which row has a gap above it. Named cases
 * pin keys with values of their own, the shared ISO enter shape and the matrix positions the
 * product layouts leave out. Keys are identified through keyIndex, which the expected values here
 * treat as row*cols+col.
 */
#include "model/layout/keyboard_layouts.h"
#include "model/layout/layout_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace korvane {
namespace {

// A layout accessor with its expected matrix and key count; the accessor returns a reference to a
// layout that outlives the test.
struct LayoutCase {
    const char* name;
    const KeyboardLayout& (*layout)();
    Matrix matrix;
    std::size_t keys;
};

class LayoutTables : public testing::TestWithParam<LayoutCase> { };

TEST_P(LayoutTables, MatrixAndKeyCount)
{
    const KeyboardLayout& layout = GetParam().layout();
    EXPECT_EQ(layout.matrix, GetParam().matrix);
    EXPECT_EQ(layout.layout.size(), 6u);
    EXPECT_EQ(layout.keyCount(), GetParam().keys);
}

TEST_P(LayoutTables, EveryKeyHasItsOwnIndexInsideTheMatrix)
{
    const KeyboardLayout& layout = GetParam().layout();
    std::set<int> seen;
    for (const auto& row : layout.layout) {
        EXPECT_EQ(row.x, 0.0);
        for (const auto& key : row.keys) {
            EXPECT_GE(key.pos.row, 0);
            EXPECT_LT(key.pos.row, layout.matrix.rows);
            EXPECT_GE(key.pos.col, 0);
            EXPECT_LT(key.pos.col, layout.matrix.cols);
            // insert fails on a repeated index, so two keys wired to one matrix position fail the
            // test and print the key.
            EXPECT_TRUE(seen.insert(layout.keyIndex(key)).second) << key.toString();
            EXPECT_EQ(key.rx, 0.0);
            EXPECT_EQ(key.ry, 0.0);
        }
    }
}

TEST_P(LayoutTables, OnlyTheSecondRowHasAGapAbove)
{
    const KeyboardLayout& layout = GetParam().layout();
    for (std::size_t r = 0; r < layout.layout.size(); ++r) {
        // Only row 1 has y 0.5, the half-unit gap under the first row.
        EXPECT_EQ(layout.layout[r].y, r == 1 ? 0.5 : 0.0) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(All, LayoutTables,
    testing::Values(LayoutCase{"us", &usKeyboardLayout, {6, 18}, 84}, LayoutCase{"jis", &jisKeyboardLayout, {6, 18}, 86},
        LayoutCase{"ansiPicker", &ansiPickerLayout, {6, 22}, 104},
        LayoutCase{"isoJisPicker", &isoJisPickerLayout, {6, 22}, 109}),
    [](const auto& info) { return std::string(info.param.name); });

// In the picker layouts each row's keys take the columns 0, 1, 2, ... of their own row.
TEST(PickerLayouts, ColumnsRunInOrder)
{
    for (const KeyboardLayout* layout : {&ansiPickerLayout(), &isoJisPickerLayout()}) {
        for (std::size_t r = 0; r < layout->layout.size(); ++r) {
            const auto& keys = layout->layout[r].keys;
            for (std::size_t k = 0; k < keys.size(); ++k) {
                // Both the row and the column must match the key's position within its row.
                EXPECT_EQ(keys[k].pos, (MatrixPos{int(r), int(k)}));
            }
        }
    }
}

// Linear search over all rows by keyIndex. It returns a pointer into the layout, or nullptr when
// no key has that index, which the tests use to show a position is not drawn.
const KeyLayout* findKey(const KeyboardLayout& layout, int index)
{
    for (const auto& row : layout.layout) {
        for (const auto& key : row.keys) {
            if (layout.keyIndex(key) == index) {
                return &key;
            }
        }
    }
    return nullptr;
}

TEST(ProductLayouts, JisEnterSitsInRowTwoButIsWiredAtSeventy)
{
    const KeyboardLayout& jis = jisKeyboardLayout();
    const auto& row2 = jis.layout[2].keys;
    // The first key in row 2 with a polygon is the enter; it is drawn in row 2 but wired at row 3,
    // column 16.
    auto enter = std::find_if(row2.begin(), row2.end(), [](const KeyLayout& k) { return k.polygon.has_value(); });
    ASSERT_NE(enter, row2.end());
    EXPECT_EQ(jis.keyIndex(*enter), 3 * 18 + 16);
    EXPECT_EQ(enter->w, 1.5);
    EXPECT_EQ(enter->h, 2.0);
    EXPECT_EQ(enter->polygon, isoEnterPolygon());
    // Row 3 leaves column 16 to the enter key and ends with column 17 after a gap.
    const auto& row3 = jis.layout[3].keys;
    EXPECT_EQ(row3.back(), (KeyLayout{.pos = {3, 17}, .x = 1.5}));
}

// A label, a layout accessor and the full expected KeyLayout; fields not named keep their
// defaults, so the comparison also checks that those are defaults.
struct KeyCase {
    const char* what;
    const KeyboardLayout& (*layout)();
    KeyLayout key;
};

TEST(ProductLayouts, KeysWithValuesOfTheirOwn)
{
    const KeyCase cases[] = {
        {"us f-row gap", &usKeyboardLayout, {.pos = {0, 1}, .x = 1}},
        {"us split gap", &usKeyboardLayout, {.pos = {0, 9}, .x = 1.5}},
        {"us backspace", &usKeyboardLayout, {.pos = {1, 15}, .w = 2}},
        {"us tab", &usKeyboardLayout, {.pos = {2, 0}, .w = 1.5}},
        {"us backslash", &usKeyboardLayout, {.pos = {2, 16}, .w = 1.5}},
        {"us enter", &usKeyboardLayout, {.pos = {3, 15}, .w = 2.25}},
        {"us right shift", &usKeyboardLayout, {.pos = {4, 14}, .w = 2}},
        {"us up arrow", &usKeyboardLayout, {.pos = {4, 15}, .x = 0.25, .y = 0.25}},
        {"us right space", &usKeyboardLayout, {.pos = {5, 9}, .x = 1.75, .w = 1.25}},
        {"us right arrow", &usKeyboardLayout, {.pos = {5, 16}, .y = 0.25}},
        {"jis shift", &jisKeyboardLayout, {.pos = {4, 0}, .w = 2.25}},
        {"jis up arrow", &jisKeyboardLayout, {.pos = {4, 16}, .x = 0.25, .y = 0.25}},
        {"jis yen", &jisKeyboardLayout, {.pos = {1, 15}}},
        {"jis row 2 last", &jisKeyboardLayout, {.pos = {2, 16}, .x = 0.25}},
        {"ansi space", &ansiPickerLayout, {.pos = {5, 3}, .w = 6.25}},
        {"ansi keypad zero", &ansiPickerLayout, {.pos = {5, 11}, .x = 0.5, .w = 2}},
        {"ansi keypad plus", &ansiPickerLayout, {.pos = {2, 20}, .h = 2}},
        {"ansi up arrow", &ansiPickerLayout, {.pos = {4, 12}, .x = 1.5}},
        {"iso space", &isoJisPickerLayout, {.pos = {5, 4}, .w = 3}},
        {"iso keypad four", &isoJisPickerLayout, {.pos = {3, 13}, .x = 5.25}},
        {"iso right shift", &isoJisPickerLayout, {.pos = {4, 12}, .w = 1.75}},
        {"iso keypad enter", &isoJisPickerLayout, {.pos = {4, 17}, .h = 2}},
    };
    for (const auto& c : cases) {
        const KeyboardLayout& layout = c.layout();
        // Looks the key up by the expected key's own index, then compares the whole value.
        const KeyLayout* key = findKey(layout, layout.keyIndex(c.key));
        ASSERT_NE(key, nullptr) << c.what;
        EXPECT_EQ(*key, c.key) << c.what << ": " << key->toString();
    }
}

TEST(ProductLayouts, UnlistedMatrixPositionsAreNotDrawn)
{
    // Columns 7 and 8 sit between the units and carry no key on either model.
    for (const KeyboardLayout* layout : {&usKeyboardLayout(), &jisKeyboardLayout()}) {
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(findKey(*layout, row * 18 + 7), nullptr);
            EXPECT_EQ(findKey(*layout, row * 18 + 8), nullptr);
        }
    }
    // Index 17 (row 0, column 17) has no key on US, while index 53 (row 2, column 17) does.
    EXPECT_EQ(findKey(usKeyboardLayout(), 17), nullptr);
    EXPECT_NE(findKey(usKeyboardLayout(), 2 * 18 + 17), nullptr);
}

TEST(PickerLayouts, IsoEnterSharesTheJisShape)
{
    // 2*22+13 is the ISO picker's enter; the ANSI enter at 3*22+12 has no polygon.
    const KeyLayout* enter = findKey(isoJisPickerLayout(), 2 * 22 + 13);
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->polygon, isoEnterPolygon());
    EXPECT_EQ(enter->w, 1.5);
    EXPECT_EQ(enter->h, 2.0);
    const KeyLayout* ansiEnter = findKey(ansiPickerLayout(), 3 * 22 + 12);
    ASSERT_NE(ansiEnter, nullptr);
    EXPECT_FALSE(ansiEnter->polygon.has_value());
}

} // namespace
} // namespace korvane
