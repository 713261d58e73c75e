#pragma once

#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "model/keys/hid_key.h"

namespace korvane {

// Key value -> catalogue entry, iterated in the catalogue's order. Lookup is a hash probe,
// iteration a plain vector walk: the key search runs over the whole map on every keystroke.
class KeyNameMap {
public:
    KeyNameMap() = default;
    // Keys must be unique; each entry's map key is its code.
    explicit KeyNameMap(std::vector<HidKey> entries);

    const HidKey* find(std::int64_t code) const;
    bool contains(std::int64_t code) const { return index_.contains(code); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const std::vector<HidKey>& entries() const { return entries_; }
    std::vector<HidKey>::const_iterator begin() const { return entries_.begin(); }
    std::vector<HidKey>::const_iterator end() const { return entries_.end(); }

    // A copy whose entries with the codes of the replacements are swapped in place.
    // A replacement must name a key the map holds: variants never add keys.
    KeyNameMap withReplaced(const std::vector<HidKey>& replacements) const;
    // A copy without the given keys; the others close up in order.
    KeyNameMap without(std::initializer_list<std::int64_t> codes) const;

    bool operator==(const KeyNameMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<HidKey> entries_;
    std::unordered_map<std::int64_t, std::size_t> index_;
};

} // namespace korvane
