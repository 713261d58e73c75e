/*
 * Holds the picker tab and sets it back to the loaded model's default category on every view
 * change. set emits only when the category really changes.
 */
#include "state/keygroups/current_category_notifier.h"

#include "model/keyboard_error.h"
#include "model/keygroups/current_category.h"
#include "model/profile/keyboard_model.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"

namespace korvane {

CurrentCategoryNotifier::CurrentCategoryNotifier(ProviderContainer& container)
    : view_(container.read<KorvaneConfigViewState>())
{
    set(modelDefault());
    connect(&view_, &Notifier::changed, this, [this] { set(modelDefault()); });
}

void CurrentCategoryNotifier::set(KeyGroupCategory category)
{
    if (category != state())
        setState(category);
}

KeyGroupCategory CurrentCategoryNotifier::modelDefault() const
{
    try {
        // Chain: product code to keyboard model, then its profile's model type, then that type's
        // default category.
        return defaultCategoryFor(findKeyboardModel(view_.value().config.firmware().productCode()).profile.modelType());
    } catch (const KeyboardError&) {
        return KeyGroupCategory::ansi; // nothing loaded: the picker is not shown
    }
}

} // namespace korvane
