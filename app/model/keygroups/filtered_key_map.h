#pragma once

#include "model/keygroups/categorized_key_map.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class KeyNameMap;

// One picker entry and whether the search shows it.
struct FilteredKeyEntry {
    bool visible = true;
    BehaviorPtr behavior;
};

struct FilteredKeyGroup {
    std::string name;
    std::vector<FilteredKeyEntry> entries;
};

struct FilteredKeyCategory {
    KeyGroupCategory category;
    std::vector<FilteredKeyGroup> groups;
};

// Same shape as the categorized map, one entry per behavior.
using FilteredKeyMapValue = std::vector<FilteredKeyCategory>;

// Visible entries per category, indexed by the category's position.
using KeyCategoryCounts = std::array<std::size_t, allKeyGroupCategories.size()>;

FilteredKeyMapValue allVisible(const CategorizedKeyMap& map);

// Marks what the search text finds: an entry whose first (else second) key's entry in the
// current key-name map matches, or whose keycap label contains the text; a key press whose
// key did not match stays hidden. Empty text shows everything.
FilteredKeyMapValue filterKeyMap(const CategorizedKeyMap& map, std::string_view text, const KeyNameMap& keyNames);

KeyCategoryCounts visibleCounts(const FilteredKeyMapValue& value);
std::size_t visibleCount(const KeyCategoryCounts& counts, KeyGroupCategory category);

// The picker's filter state: starts with everything visible, replaced whole by each search.
class FilteredKeyMap {
public:
    explicit FilteredKeyMap(CategorizedKeyMap map);

    const FilteredKeyMapValue& state() const { return state_; }
    // keyNames: the current key-name map, read for this search only.
    void search(std::string_view text, const KeyNameMap& keyNames);
    KeyCategoryCounts counts() const { return visibleCounts(state_); }

private:
    CategorizedKeyMap map_;
    FilteredKeyMapValue state_;
};

} // namespace korvane
