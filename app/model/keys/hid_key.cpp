/*
 * Builds a HidKey by moving in its fields, and gives it a hash over all five fields and a readable
 * text form.
 */
#include "model/keys/hid_key.h"

#include <functional>

#include "model/hash_combine.h"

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

std::size_t HidKey::hash() const
{
    std::size_t seed = hashSeed("HidKey");
    hashField(seed, code_);
    hashField(seed, symbol_);
    // An absent sublegend is mixed in as 0, a present one as its string hash plus one.
    hashCombine(seed, sublegend_ ? std::hash<std::string>{}(*sublegend_) + 1 : 0);
    hashCombine(seed, hashList(zmkNames_));
    hashField(seed, description_);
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
    // A missing sublegend prints as null, and the names print as a bracketed, comma-separated
    // list.
    return "HidKey(code: " + std::to_string(code_) + ", symbol: " + symbol_
        + ", sublegend: " + (sublegend_ ? *sublegend_ : std::string("null")) + ", zmkNames: " + names
        + ", description: " + description_ + ")";
}

} // namespace korvane
