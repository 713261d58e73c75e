/*
 * Builds the four constant keyboard layouts from compact row strings, each parsed by
 * parseKeyLayoutRow. Every layout sits in a function-local static, so its strings are parsed once
 * and the result is shared. Each row string is handed its position in the list as its matrix row,
 * starting at 0. The two product layouts use a 6 x 18 matrix and the two picker layouts a 6 x 22
 * one, which sets the column count keyIndex multiplies by.
 */
#include "model/layout/keyboard_layouts.h"

#include "model/layout/layout_notation.h"

#include <initializer_list>

namespace korvane {

namespace {

// One row as written in a table: y and keys are handed unchanged to parseKeyLayoutRow.
struct RowText {
    double y;
    const char* keys;
};

// Starts with no rows and appends one parsed row per entry, in list order, so the first entry
// becomes the top row; matrixRow counts up from 0 with each entry.
KeyboardLayout build(Matrix matrix, std::initializer_list<RowText> rows)
{
    KeyboardLayout layout{matrix, {}};
    int matrixRow = 0;
    for (const RowText& row : rows) {
        layout.layout.push_back(parseKeyLayoutRow(matrixRow++, row.y, row.keys));
    }
    return layout;
}

} // namespace

const KeyboardLayout& usKeyboardLayout()
{
    // US product layout: six rows on a 6 x 18 matrix. Only the second row has y 0.5, so it alone
    // gets extra space above it.
    static const KeyboardLayout layout = build({6, 18}, {
                                                            {0, "0, 1(+1), 2, 3, 4, 9(+1.5), 10, 11, 12, 13(+0.5), 14, 15, 16"},
                                                            {0.5, "0, 1, 2, 3, 4, 5, 6, 9(+1), 10, 11, 12, 13, 14, 15(w2), 16(+0.25)"},
                                                            {0, "0(w1.5), 1, 2, 3, 4, 5, 9(+1), 10, 11, 12, 13, 14, 15, 16(w1.5), 17(+0.25)"},
                                                            {0, "0(w1.75), 1, 2, 3, 4, 5, 9(+1), 10, 11, 12, 13, 14, 15(w2.25), 16(+0.25)"},
                                                            {0, "0(w2.25), 1, 2, 3, 4, 5, 9(+1), 10, 11, 12, 13, 14(w2), 15(+0.25 y0.25)"},
                                                            {0, "0(w1.25), 1, 2(w1.25), 3, 4, 5(w1.25), 9(+1.75 w1.25), 10, 11(w1.25), 12, 13(w1.25), "
                                                                "14(+0.25 y0.25), 15(y0.25), 16(y0.25)"},
                                                        });
    return layout;
}

// The enter key is drawn in row 2 but wired at row 3, column 16.
const KeyboardLayout& jisKeyboardLayout()
{
    // JIS product layout on the same 6 x 18 matrix; its first and last row strings match the US
    // layout, and rows 1 to 4 differ.
    static const KeyboardLayout layout = build({6, 18}, {
                                                            {0, "0, 1(+1), 2, 3, 4, 9(+1.5), 10, 11, 12, 13(+0.5), 14, 15, 16"},
                                                            {0.5, "0, 1, 2, 3, 4, 5, 6, 9(+1), 10, 11, 12, 13, 14, 15, 16, 17(+0.25)"},
                                                            {0, "0(w1.5), 1, 2, 3, 4, 5, 9(+1), 10, 11, 12, 13, 14, 15, 3/16(w1.5 h2 P), 16(+0.25)"},
                                                            {0, "0(w1.75), 1, 2, 3, 4, 5, 9(+1), 10, 11, 12, 13, 14, 15, 17(+1.5)"},
                                                            {0, "0(w2.25), 1, 2, 3, 4, 5, 9(+1), 10, 11, 12, 13, 14, 15, 16(+0.25 y0.25)"},
                                                            {0, "0(w1.25), 1, 2(w1.25), 3, 4, 5(w1.25), 9(+1.75 w1.25), 10, 11(w1.25), 12, 13(w1.25), "
                                                                "14(+0.25 y0.25), 15(y0.25), 16(y0.25)"},
                                                        });
    return layout;
}

const KeyboardLayout& ansiPickerLayout()
{
    // ANSI picker layout on a 6 x 22 matrix, where keyIndex is row * 22 + column; for example, row
    // 2, column 20 gives 64.
    static const KeyboardLayout layout = build({6, 22}, {
                                                            {0, "0, 1(+1), 2, 3, 4, 5(+0.5), 6, 7, 8, 9(+0.5), 10, 11, 12, 13(+0.5), 14, 15"},
                                                            {0.5, "0 to 12, 13(w2), 14(+0.5), 15, 16, 17(+0.5), 18, 19, 20"},
                                                            {0, "0(w1.5), 1 to 12, 13(w1.5), 14(+0.5), 15, 16, 17(+0.5), 18, 19, 20(h2)"},
                                                            {0, "0(w1.75), 1 to 11, 12(w2.25), 13(+4), 14, 15"},
                                                            {0, "0(w2.25), 1 to 10, 11(w2.75), 12(+1.5), 13(+1.5), 14, 15, 16(h2)"},
                                                            {0, "0(w1.25), 1(w1.25), 2(w1.25), 3(w6.25), 4(w1.25), 5(w1.25), 6(w1.25), 7(w1.25), 8(+0.5), 9, 10, "
                                                                "11(+0.5 w2), 12"},
                                                        });
    return layout;
}

const KeyboardLayout& isoJisPickerLayout()
{
    // ISO/JIS picker layout on the same 6 x 22 matrix; it shares the ANSI picker's top row string
    // and differs in every row below.
    static const KeyboardLayout layout = build({6, 22}, {
                                                            {0, "0, 1(+1), 2, 3, 4, 5(+0.5), 6, 7, 8, 9(+0.5), 10, 11, 12, 13(+0.5), 14, 15"},
                                                            {0.5, "0 to 14, 15(+0.5), 16, 17, 18(+0.5), 19, 20, 21"},
                                                            {0, "0(w1.5), 1 to 12, 13(w1.5 h2 P), 14(+0.5), 15, 16, 17(+0.5), 18, 19, 20(h2)"},
                                                            {0, "0(w1.75), 1 to 12, 13(+5.25), 14, 15"},
                                                            {0, "0(w2.25), 1 to 11, 12(w1.75), 13(+1.5), 14(+1.5), 15, 16, 17(h2)"},
                                                            {0, "0(w1.25), 1, 2(w1.25), 3(w1.25), 4(w3), 5(w1.25), 6(w1.25), 7(w1.25), 8(w1.25), 9, 10(w1.25), "
                                                                "11(+0.5), 12, 13, 14(+0.5 w2), 15"},
                                                        });
    return layout;
}

} // namespace korvane
