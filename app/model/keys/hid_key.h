/*
 * Declares the catalogue entry: a code, a main legend, an optional shifted legend, firmware names
 * and a description. The entry is read-only after construction, compared with a defaulted == and
 * hashed through hash(), which std::hash forwards to.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace korvane {

// One entry of the key catalogue: the legends of a key and its firmware names.
class HidKey {
public:
    HidKey(std::int64_t code, std::string symbol, std::optional<std::string> sublegend,
        std::vector<std::string> zmkNames, std::string description);

    std::int64_t code() const { return code_; }
    const std::string& symbol() const { return symbol_; }
    const std::optional<std::string>& sublegend() const { return sublegend_; }
    // A view into the owned vector, valid only while this HidKey lives.
    std::span<const std::string> zmkNames() const { return zmkNames_; }
    const std::string& description() const { return description_; }

    // Compares all five fields, the same ones that hash() mixes.
    bool operator==(const HidKey& other) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t code_;
    std::string symbol_;
    std::optional<std::string> sublegend_;
    std::vector<std::string> zmkNames_;
    std::string description_;
};

inline std::ostream& operator<<(std::ostream& out, const HidKey& key)
{
    return out << key.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::HidKey> {
    std::size_t operator()(const korvane::HidKey& key) const { return key.hash(); }
};
