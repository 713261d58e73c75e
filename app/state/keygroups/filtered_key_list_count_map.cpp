/*
 * Recomputes the visible count of each category from the filtered map, at construction and on each
 * change of that map, and passes the counts to update.
 */
#include "state/keygroups/filtered_key_list_count_map.h"

#include "state/keygroups/filtered_key_map_notifier.h"
#include "state/provider_container.h"

namespace korvane {

FilteredKeyListCountMap::FilteredKeyListCountMap(ProviderContainer& container)
    : filtered_(container.watch<FilteredKeyMapNotifier>())
{
    update(visibleCounts(filtered_->state()));
    connect(filtered_.get(), &Notifier::changed, this, [this] { update(visibleCounts(filtered_->state())); });
}

FilteredKeyListCountMap::~FilteredKeyListCountMap() = default;

} // namespace korvane
