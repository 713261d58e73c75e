#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// A version as published: "a.b.c" with an optional "+build". Compared by number, not by text.
class ParsedVersion {
public:
    ParsedVersion(std::string coreText, std::int64_t packed, std::int64_t build);

    static std::optional<ParsedVersion> parse(std::string_view text);

    const std::string& coreText() const { return coreText_; }
    std::int64_t packed() const { return packed_; }
    std::int64_t build() const { return build_; }

    std::string fullText() const;
    std::string displayText() const;

    bool operator==(const ParsedVersion& other) const;
    std::strong_ordering operator<=>(const ParsedVersion& other) const;

private:
    std::string coreText_;
    std::int64_t packed_;
    std::int64_t build_;
};

} // namespace korvane
