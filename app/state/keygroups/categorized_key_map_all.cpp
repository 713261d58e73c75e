#include "state/keygroups/categorized_key_map_all.h"

#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "state/settings/key_name_selection.h"

namespace korvane {

CategorizedKeyMapAll::CategorizedKeyMapAll(ProviderContainer& container)
    : view_(container.read<KorvaneConfigViewState>())
    , keymap_(container.watch<I18nKeymap>())
{
    rebuild();
    connect(&view_, &Notifier::changed, this, &CategorizedKeyMapAll::followConfig);
    // The value does not use the names, but a new map must show every entry again.
    connect(keymap_.get(), &Notifier::changed, this, &CategorizedKeyMapAll::rebuild);
}

CategorizedKeyMapAll::~CategorizedKeyMapAll() = default;

// The map depends on the model alone: a load of the same model keeps it, so the picker keeps its
// pages and only shows every entry again.
void CategorizedKeyMapAll::followConfig()
{
    if (value_ && view_.value().config.firmware().productCode() == builtFor_) {
        emit changed();
        return;
    }
    rebuild();
}

void CategorizedKeyMapAll::rebuild()
{
    try {
        builtFor_ = view_.value().config.firmware().productCode();
        value_ = std::make_shared<const CategorizedKeyMap>(categorizedKeyMapFor(builtFor_));
        error_ = nullptr;
    } catch (...) {
        value_.reset();
        error_ = std::current_exception();
    }
    emit changed();
}

} // namespace korvane
