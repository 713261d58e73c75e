/*
 * Parses one row of the compact key notation into a KeyLayoutRow. parseKeyLayoutRow splits the
 * text at commas. appendItem turns each item into either a range of plain keys or one key with an
 * optional row/column and parenthesized values. applyValues then reads those values into the key.
 * Any malformed piece raises std::invalid_argument through fail, and the message quotes the
 * offending text.
 */
#include "model/layout/layout_notation.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace korvane {

namespace {

// For item "9(q)" the message reads: layout notation "9(q)": unknown value.
[[noreturn]] void fail(std::string_view item, const char* why)
{
    throw std::invalid_argument("layout notation \"" + std::string(item) + "\": " + why);
}

std::string_view trim(std::string_view text)
{
    // Only spaces are trimmed. A tab stays in the text and then fails to parse.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

int parseInt(std::string_view text, std::string_view item)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must consume the whole text, so "12x" fails even though it starts with a number,
    // and empty text fails too.
    if (error != std::errc() || end != text.data() + text.size()) {
        fail(item, "bad integer");
    }
    return value;
}

double parseDouble(std::string_view text, std::string_view item)
{
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        fail(item, "bad number");
    }
    return value;
}

void applyValues(KeyLayout& key, std::string_view values, std::string_view item)
{
    // Each pass trims the text, takes everything up to the next space as one token and keeps the
    // rest. Because the text was just trimmed, the token is never empty and front() is valid. For
    // "+1.75 w1.25", x becomes 1.75 and then w becomes 1.25.
    while (!(values = trim(values)).empty()) {
        std::size_t space = values.find(' ');
        std::string_view token = values.substr(0, space);
        values = space == std::string_view::npos ? std::string_view{} : values.substr(space);
        // The first character picks the field and the rest must be a whole number, so "w" alone or
        // "w1.5x" fails. A repeated letter overwrites the earlier value: "w1 w2" leaves w at 2.
        switch (token.front()) {
        case '+':
            key.x = parseDouble(token.substr(1), item);
            break;
        case 'w':
            key.w = parseDouble(token.substr(1), item);
            break;
        case 'h':
            key.h = parseDouble(token.substr(1), item);
            break;
        case 'y':
            key.y = parseDouble(token.substr(1), item);
            break;
        case 'P':
            // "P" must stand alone, so "P2" fails.
            if (token.size() != 1) {
                fail(item, "bad polygon mark");
            }
            key.polygon = isoEnterPolygon();
            break;
        default:
            fail(item, "unknown value");
        }
    }
}

void appendItem(KeyLayoutRow& row, int matrixRow, std::string_view item)
{
    // A " to " with a space on each side marks a range. "1 to 3" appends columns 1, 2 and 3 in
    // matrixRow with default values. A range takes no values: "1 to 3(w2)" fails to parse "3(w2)".
    if (std::size_t to = item.find(" to "); to != std::string_view::npos) {
        int first = parseInt(trim(item.substr(0, to)), item);
        int last = parseInt(trim(item.substr(to + 4)), item);
        // When first equals last, the range gives exactly one key.
        if (last < first) {
            fail(item, "empty range");
        }
        for (int col = first; col <= last; ++col) {
            row.keys.push_back(KeyLayout{.pos = {matrixRow, col}});
        }
        return;
    }
    std::string_view position = item;
    std::string_view values;
    if (std::size_t open = item.find('('); open != std::string_view::npos) {
        // The item is already trimmed, so ')' must be its last character. The values are the text
        // between '(' and that final ')'. For "9(+1.75 w1.25)": open is 1, size is 14, so the
        // values are 11 characters, "+1.75 w1.25".
        if (item.back() != ')') {
            fail(item, "unclosed values");
        }
        position = trim(item.substr(0, open));
        values = item.substr(open + 1, item.size() - open - 2);
    }
    KeyLayout key;
    // "3/16" puts the key in row 3, column 16, overriding matrixRow. The parts around '/' are not
    // trimmed, so "3 / 16" fails.
    if (std::size_t slash = position.find('/'); slash != std::string_view::npos) {
        key.pos = {parseInt(position.substr(0, slash), item), parseInt(position.substr(slash + 1), item)};
    } else {
        key.pos = {matrixRow, parseInt(position, item)};
    }
    // With no parentheses the values are empty and the key keeps its defaults.
    applyValues(key, values, item);
    row.keys.push_back(std::move(key));
}

} // namespace

const LayoutPolygon& isoEnterPolygon()
{
    // Clockwise in y-down key units: the top row is 1.5 wide, and the lower part runs from x 0.25
    // to 1.5 down to y 2.
    static const LayoutPolygon polygon{{0, 0}, {1.5, 0}, {1.5, 2}, {0.25, 2}, {0.25, 1}, {0, 1}};
    return polygon;
}

KeyLayoutRow parseKeyLayoutRow(int matrixRow, double rowY, std::string_view keys)
{
    KeyLayoutRow row;
    row.y = rowY;
    // The loop runs at least once, so empty text fails with "empty key". A trailing comma, as in
    // "1, 2,", leaves an empty last item and fails the same way. The message quotes the keys still
    // unread.
    for (bool more = true; more;) {
        std::size_t comma = keys.find(',');
        more = comma != std::string_view::npos;
        std::string_view item = trim(keys.substr(0, comma));
        if (item.empty()) {
            fail(keys, "empty key");
        }
        appendItem(row, matrixRow, item);
        keys = more ? keys.substr(comma + 1) : std::string_view{};
    }
    return row;
}

} // namespace korvane
