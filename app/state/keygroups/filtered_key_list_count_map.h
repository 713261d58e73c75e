/*
 * Declares the chip-count provider, a derived value over the filtered picker entries. It keeps the
 * filtered map alive by holding a shared pointer to it.
 */
#pragma once

#include "model/keygroups/filtered_key_map.h"
#include "state/notifier.h"

#include <memory>

namespace korvane {

class FilteredKeyMapNotifier;
class ProviderContainer;

// filteredKeyListCountMapProvider: the visible entries of each category, for the chips.
class FilteredKeyListCountMap : public DerivedValue<KeyCategoryCounts> {
public:
    static constexpr const char* providerName = "filteredKeyListCountMapProvider";
    static constexpr bool autoDispose = true;

    explicit FilteredKeyListCountMap(ProviderContainer& container);
    ~FilteredKeyListCountMap() override;

    // Looks up one category in the stored counts; nothing is recomputed.
    std::size_t count(KeyGroupCategory category) const { return visibleCount(value(), category); }

private:
    std::shared_ptr<FilteredKeyMapNotifier> filtered_;
};

} // namespace korvane
