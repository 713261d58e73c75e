/*
 * Builds the US and JIS tables that map a character to the key press typing it. Each is a 128-slot
 * array indexed by character code, with -1 marking characters that type nothing. Letters and
 * digits come from code arithmetic and the rest from the two columns of kLayoutChars. Each table
 * is built once, on first use.
 */
#include "model/keys/ascii_code_map.h"

#include <stdexcept>

namespace korvane {

// Throws logic_error for a character of 128 or above, a negative key, or a second entry for the
// same character, so a bad row fails on first use of the map. size_ counts the accepted entries.
AsciiCodeMap::AsciiCodeMap(const std::vector<std::pair<char32_t, std::int64_t>>& entries)
{
    keys_.fill(kNone);
    for (const auto& [character, key] : entries) {
        if (character >= keys_.size() || key < 0)
            throw std::logic_error("Character map entry out of range");
        if (keys_[character] != kNone)
            throw std::logic_error("Duplicate character map entry");
        keys_[character] = key;
        ++size_;
    }
}

std::optional<std::int64_t> AsciiCodeMap::find(char32_t character) const
{
    // Any code beyond 127, such as U+00E9, is simply absent.
    if (character >= keys_.size() || keys_[character] == kNone)
        return std::nullopt;
    return keys_[character];
}

std::vector<std::pair<char32_t, std::int64_t>> AsciiCodeMap::entries() const
{
    std::vector<std::pair<char32_t, std::int64_t>> result;
    result.reserve(size_);
    for (char32_t c = 0; c < keys_.size(); ++c) {
        if (keys_[c] != kNone)
            result.emplace_back(c, keys_[c]);
    }
    return result;
}

namespace {

// Set in the top byte for capital letters, so 'C' gives 0x02070006.
constexpr std::int64_t kShift = 0x02000000;

struct CharRow {
    char character;
    std::int64_t us;
    std::int64_t jis;
};

// Everything except letters and digits, which both layouts share.
constexpr CharRow kLayoutChars[] = {
    {'\n', 0x00070028, 0x00070028},
    {' ', 0x0007002C, 0x0007002C},
    {'!', 0x0207001E, 0x0207001E},
    {'"', 0x02070034, 0x0207001F},
    {'#', 0x02070020, 0x02070020},
    {'$', 0x02070021, 0x02070021},
    {'%', 0x02070022, 0x02070022},
    {'&', 0x02070024, 0x02070023},
    {'\'', 0x00070034, 0x02070024},
    {'(', 0x02070026, 0x02070025},
    {')', 0x02070027, 0x02070026},
    {'*', 0x02070025, 0x02070034},
    {'+', 0x0207002E, 0x02070033},
    {',', 0x00070036, 0x00070036},
    {'-', 0x0007002D, 0x0007002D},
    {'.', 0x00070037, 0x00070037},
    {'/', 0x00070038, 0x00070038},
    {':', 0x02070033, 0x00070034},
    {';', 0x00070033, 0x00070033},
    {'<', 0x02070036, 0x02070036},
    {'=', 0x0007002E, 0x0207002D},
    {'>', 0x02070037, 0x02070037},
    {'?', 0x02070038, 0x02070038},
    {'@', 0x0207001F, 0x0007002F},
    {'[', 0x0007002F, 0x00070030},
    {'\\', 0x00070031, 0x00070089},
    {']', 0x00070030, 0x00070032},
    {'^', 0x02070023, 0x0007002E},
    {'_', 0x0207002D, 0x02070087},
    {'`', 0x00070035, 0x0207002F},
    {'{', 0x0207002F, 0x02070030},
    {'|', 0x02070031, 0x02070089},
    {'}', 0x02070030, 0x02070032},
    {'~', 0x02070035, 0x0207002E},
};

AsciiCodeMap build(bool jis)
{
    std::vector<std::pair<char32_t, std::int64_t>> entries;
    // 'a' is 0x070004 and each later letter is one more, so 'c' is 0x070006.
    for (int i = 0; i < 26; ++i) {
        entries.emplace_back(U'a' + i, 0x070004 + i);
        entries.emplace_back(U'A' + i, kShift | (0x070004 + i));
    }
    // '1' to '9' take 0x07001E to 0x070026, and '0' follows at 0x070027.
    for (int i = 1; i <= 9; ++i)
        entries.emplace_back(U'0' + i, 0x07001E + (i - 1));
    entries.emplace_back(U'0', 0x070027);
    // Each row contributes one column, chosen by layout. A character already produced above would
    // throw as a duplicate.
    for (const auto& row : kLayoutChars)
        entries.emplace_back(static_cast<char32_t>(row.character), jis ? row.jis : row.us);
    return AsciiCodeMap(entries);
}

} // namespace

const AsciiCodeMap& asciiCodeMapUs()
{
    // A function-local static, so the table is built once, on the first call.
    static const AsciiCodeMap map = build(false);
    return map;
}

const AsciiCodeMap& asciiCodeMapJis()
{
    static const AsciiCodeMap map = build(true);
    return map;
}

} // namespace korvane
