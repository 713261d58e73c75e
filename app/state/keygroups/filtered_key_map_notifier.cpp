/*
 * Holds the search result over the categorized map. Each change of that map resets it to all
 * entries, or to empty when there is no map, and search narrows it using the current key-name map.
 */
#include "state/keygroups/filtered_key_map_notifier.h"

#include "state/keygroups/categorized_key_map_all.h"
#include "state/provider_container.h"
#include "state/settings/key_name_selection.h"

namespace korvane {

FilteredKeyMapNotifier::FilteredKeyMapNotifier(ProviderContainer& container)
    : all_(container.watch<CategorizedKeyMapAll>())
    , keymap_(container.watch<I18nKeymap>())
{
    if (all_->value())
        setState(allVisible(*all_->value()));
    connect(all_.get(), &Notifier::changed, this, &FilteredKeyMapNotifier::reset);
}

FilteredKeyMapNotifier::~FilteredKeyMapNotifier() = default;

void FilteredKeyMapNotifier::reset()
{
    setState(all_->value() ? allVisible(*all_->value()) : FilteredKeyMapValue{});
}

void FilteredKeyMapNotifier::search(std::string_view text)
{
    // Ignores the search while there is no map or no key names, keeping the previous state.
    if (!all_->value() || !keymap_->hasValue())
        return;
    setState(filterKeyMap(*all_->value(), text, keymap_->value()));
}

} // namespace korvane
