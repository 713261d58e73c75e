/*
 * Builds a KeyNameMap from entries in order, indexing each code to its position. Variant maps are
 * made by replacing or dropping entries, and each goes back through the constructor, which
 * rebuilds its index and rejects duplicates.
 */
#include "model/keys/key_name_map.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvane {

KeyNameMap::KeyNameMap(std::vector<HidKey> entries)
    : entries_(std::move(entries))
{
    index_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // On a repeated code, emplace keeps the first position and returns false, so the duplicate
        // throws instead of being silently shadowed.
        if (!index_.emplace(entries_[i].code(), i).second)
            throw std::logic_error("Duplicate key in key-name map: " + std::to_string(entries_[i].code()));
    }
}

const HidKey* KeyNameMap::find(std::int64_t code) const
{
    auto it = index_.find(code);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

KeyNameMap KeyNameMap::withReplaced(const std::vector<HidKey>& replacements) const
{
    std::vector<HidKey> entries = entries_;
    for (const auto& replacement : replacements) {
        auto it = index_.find(replacement.code());
        if (it == index_.end())
            throw std::logic_error("Replacement for a key the map lacks: " + std::to_string(replacement.code()));
        // The index gives the code's slot, and the copy shares that slot, so the replacement keeps
        // the key's place in iteration order.
        entries[it->second] = replacement;
    }
    return KeyNameMap(std::move(entries));
}

KeyNameMap KeyNameMap::without(std::initializer_list<std::int64_t> codes) const
{
    std::vector<HidKey> entries;
    entries.reserve(entries_.size());
    for (const auto& entry : entries_) {
        if (std::find(codes.begin(), codes.end(), entry.code()) == codes.end())
            entries.push_back(entry);
    }
    return KeyNameMap(std::move(entries));
}

} // namespace korvane
