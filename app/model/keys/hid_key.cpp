#include "model/keys/hid_key.h"

#include <functional>

namespace korvane {

HidKey::HidKey(std::int64_t code, std::string symbol, std::optional<std::string> sublegend,
    std::vector<std::string> zmkNames, std::string description)
    : code_(code)
    , symbol_(std::move(symbol))
    , sublegend_(std::move(sublegend))
    , zmkNames_(std::move(zmkNames))
    , description_(std::move(description))
{
}

namespace {
void combine(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}
} // namespace

std::size_t HidKey::hash() const
{
    std::hash<std::string> text;
    std::size_t seed = std::hash<std::int64_t>{}(code_);
    combine(seed, text(symbol_));
    combine(seed, sublegend_ ? text(*sublegend_) : 0x51ed);
    for (const auto& name : zmkNames_)
        combine(seed, text(name));
    combine(seed, zmkNames_.size());
    combine(seed, text(description_));
    return seed;
}

std::string HidKey::toString() const
{
    std::string names = "[";
    for (std::size_t i = 0; i < zmkNames_.size(); ++i) {
        if (i > 0)
            names += ", ";
        names += zmkNames_[i];
    }
    names += "]";
    return "HidKey(code: " + std::to_string(code_) + ", symbol: " + symbol_
        + ", sublegend: " + (sublegend_ ? *sublegend_ : std::string("null")) + ", zmkNames: " + names
        + ", description: " + description_ + ")";
}

} // namespace korvane
