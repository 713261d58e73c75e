/*
 * Tests parseKeyLayoutRow, which turns a row's text notation into a KeyLayoutRow. The notation is
 * comma-separated column numbers, an optional row/col override such as "3/16", and an optional
 * parenthesised value list. That list holds +x, y, w, h and P for the ISO enter polygon, and "a to
 * b" ranges expand to plain keys. Malformed text throws std::invalid_argument.
 */
#include "model/layout/layout_notation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvane {
namespace {

TEST(LayoutNotation, PlainKeysTakeTheRowAndDefaults)
{
    // The first argument becomes each key's row and the second the row's y offset; the row's x
    // stays 0.
    KeyLayoutRow row = parseKeyLayoutRow(2, 0.5, "0, 1, 7");
    ASSERT_EQ(row.keys.size(), 3u);
    EXPECT_EQ(row.y, 0.5);
    EXPECT_EQ(row.x, 0.0);
    EXPECT_EQ(row.keys[2], (KeyLayout{.pos = {2, 7}}));
    EXPECT_EQ(row.keys[0].w, 1.0);
    EXPECT_EQ(row.keys[0].h, 1.0);
    EXPECT_FALSE(row.keys[0].polygon.has_value());
}

TEST(LayoutNotation, ValuesInParentheses)
{
    // "+1.75" is the key's x offset in units, and "3/16" replaces row 5 with row 3, column 16 for
    // that key alone.
    KeyLayoutRow row = parseKeyLayoutRow(5, 0, "9(+1.75 w1.25), 14(+0.25 y0.25), 3/16(w1.5 h2 P)");
    ASSERT_EQ(row.keys.size(), 3u);
    EXPECT_EQ(row.keys[0], (KeyLayout{.pos = {5, 9}, .x = 1.75, .w = 1.25}));
    EXPECT_EQ(row.keys[1], (KeyLayout{.pos = {5, 14}, .x = 0.25, .y = 0.25}));
    EXPECT_EQ(row.keys[2].pos, (MatrixPos{3, 16}));
    EXPECT_EQ(row.keys[2].w, 1.5);
    EXPECT_EQ(row.keys[2].h, 2.0);
    EXPECT_EQ(row.keys[2].polygon, isoEnterPolygon());
}

TEST(LayoutNotation, RangesExpandToPlainKeys)
{
    // The range is inclusive, so "0 to 3" gives columns 0, 1, 2, 3 and the total is five keys.
    KeyLayoutRow row = parseKeyLayoutRow(1, 0, "0 to 3, 4(w2)");
    ASSERT_EQ(row.keys.size(), 5u);
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(row.keys[col], (KeyLayout{.pos = {1, col}}));
    }
    EXPECT_EQ(row.keys[4].w, 2.0);
}

TEST(LayoutNotation, MalformedTextIsRejected)
{
    // These cover empty text, a trailing comma, a non-number, a letter without a value, an unknown
    // letter, an unclosed parenthesis, a descending range, a repeated P and a slash without a
    // column.
    for (const char* text : {"", "0,", "x", "1(w)", "1(q2)", "1(w2", "3 to 1", "1(PP)", "2/"}) {
        EXPECT_THROW(parseKeyLayoutRow(0, 0, text), std::invalid_argument) << text;
    }
}

TEST(LayoutNotation, EnterPolygonPointsInOrder)
{
    // The points are in key units and span 1.5 by 2, matching the w1.5 h2 given with P.
    LayoutPolygon expected{{0, 0}, {1.5, 0}, {1.5, 2}, {0.25, 2}, {0.25, 1}, {0, 1}};
    EXPECT_EQ(isoEnterPolygon(), expected);
}

} // namespace
} // namespace korvane
