#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace korvane {

// Character code -> key press (modifier byte in bits 24-31) that types it on one layout.
// Only line feed and printable ASCII have entries.
class AsciiCodeMap {
public:
    explicit AsciiCodeMap(const std::vector<std::pair<char32_t, std::int64_t>>& entries);

    std::optional<std::int64_t> find(char32_t character) const;
    std::size_t size() const { return size_; }
    // Entries in ascending character order.
    std::vector<std::pair<char32_t, std::int64_t>> entries() const;

    bool operator==(const AsciiCodeMap& other) const = default;

private:
    static constexpr std::int64_t kNone = -1;
    std::array<std::int64_t, 128> keys_;
    std::size_t size_ = 0;
};

const AsciiCodeMap& asciiCodeMapUs();
const AsciiCodeMap& asciiCodeMapJis();

} // namespace korvane
