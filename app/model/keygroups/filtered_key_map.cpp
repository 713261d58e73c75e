/*
 * Turns a categorized key map into the picker's filtered view, with the same categories, groups
 * and behaviors, each marked visible or hidden by a search. mapEntries copies the shape and asks a
 * predicate about each behavior, and filterKeyMap supplies the search predicate. visibleCounts
 * totals the visible entries for each category. FilteredKeyMap keeps the full map and rebuilds its
 * state from it on every search.
 */
#include "model/keygroups/filtered_key_map.h"

#include "model/keygroups/hid_key_matches_query.h"
#include "model/keygroups/unicode_lower.h"
#include "model/keys/key_name_map.h"

namespace korvane {

namespace {

template <typename Visible>
FilteredKeyMapValue mapEntries(const CategorizedKeyMap& map, Visible visible)
{
    FilteredKeyMapValue value;
    value.reserve(map.size());
    for (const KeyCategoryGroups& category : map) {
        FilteredKeyCategory filtered{category.category, {}};
        filtered.groups.reserve(category.groups.size());
        for (const KeyGroup& group : category.groups) {
            FilteredKeyGroup filteredGroup{group.name, {}};
            filteredGroup.entries.reserve(group.behaviors.size());
            for (const BehaviorPtr& behavior : group.behaviors) {
                filteredGroup.entries.push_back({visible(*behavior), behavior});
            }
            filtered.groups.push_back(std::move(filteredGroup));
        }
        value.push_back(std::move(filtered));
    }
    return value;
}

bool keyMatches(const std::optional<KeyCode>& key, std::string_view text, const KeyNameMap& keyNames)
{
    if (!key) {
        return false;
    }
    // A behavior without that key never matches, and neither does a key that is absent from the
    // current key-name map.
    const HidKey* entry = keyNames.find(key->code());
    return entry && hidKeyMatchesQuery(*entry, text);
}

} // namespace

FilteredKeyMapValue allVisible(const CategorizedKeyMap& map)
{
    return mapEntries(map, [](const Behavior&) { return true; });
}

FilteredKeyMapValue filterKeyMap(const CategorizedKeyMap& map, std::string_view text, const KeyNameMap& keyNames)
{
    if (text.empty()) {
        return allVisible(map);
    }
    // hidKeyMatchesQuery gets the text as typed, while the label test compares the lowered text
    // with the lowered label, so "TAB" finds a label containing "tab".
    const std::string lowered = unicodeLower(text);
    return mapEntries(map, [&](const Behavior& behavior) {
        if (keyMatches(behavior.firstKey(), text, keyNames) || keyMatches(behavior.secondKey(), text, keyNames)) {
            return true;
        }
        const std::string label = unicodeLower(behavior.keycapLabel());
        // A key press is found by its key alone, never by its "kp" label.
        return label != "kp" && label.find(lowered) != std::string::npos;
    });
}

KeyCategoryCounts visibleCounts(const FilteredKeyMapValue& value)
{
    KeyCategoryCounts counts{};
    for (const FilteredKeyCategory& category : value) {
        // Counts are indexed by the category's enum value, and every group of that category adds
        // to the same total.
        std::size_t& count = counts[static_cast<std::size_t>(category.category)];
        for (const FilteredKeyGroup& group : category.groups) {
            for (const FilteredKeyEntry& entry : group.entries) {
                count += entry.visible ? 1 : 0;
            }
        }
    }
    return counts;
}

std::size_t visibleCount(const KeyCategoryCounts& counts, KeyGroupCategory category)
{
    return counts[static_cast<std::size_t>(category)];
}

// state_ is built from map_ after the move, which works only because map_ is declared before
// state_.
FilteredKeyMap::FilteredKeyMap(CategorizedKeyMap map)
    : map_(std::move(map))
    , state_(allVisible(map_))
{
}

// Each search filters the full map, not the previous result, so a new text can show entries that
// an earlier one hid.
void FilteredKeyMap::search(std::string_view text, const KeyNameMap& keyNames)
{
    state_ = filterKeyMap(map_, text, keyNames);
}

} // namespace korvane
