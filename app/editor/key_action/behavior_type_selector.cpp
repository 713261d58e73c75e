/*
 * Fills the combo box once, at construction, with the loaded model's behavior types, and keeps
 * types_ as the map from row index to type. A user's pick of a different type becomes that type's
 * default behavior and goes out through onChanged. setBehavior only moves the shown selection and
 * never calls onChanged.
 */
#include "editor/key_action/behavior_type_selector.h"

#include "editor/key_action/behavior_type_items.h"
#include "editor/param_editors/editor_lookups.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "model/profile/keyboard_model.h"

#include <algorithm>

namespace korvane {

BehaviorTypeSelector::BehaviorTypeSelector(ProviderContainer& container, BehaviorPtr behavior, Filter filter,
    BehaviorChanged onChanged, QWidget* parent)
    : QComboBox(parent)
    , onChanged_(std::move(onChanged))
{
    // Without a known model nothing can be offered; the placeholder stays.
    if (const KeyboardModel* model = loadedKeyboardModel(container))
        types_ = behaviorTypeItems(model->profile.spec(), filter);
    // Rows are added in types_ order, so a row index is also an index into types_. Each row's data
    // is the type's integer value.
    for (BehaviorType type : types_)
        addItem(QString::fromStdString(displayName(type)), static_cast<int>(type));
    setPlaceholderText(QString::fromStdString(globalTranslations().editDialog().undefinedWarning()));
    setMinimumWidth(240);
    setMaxVisibleItems(16);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // A negative or out-of-range index, as when no model was loaded and the list is empty, is
        // ignored.
        if (index < 0 || index >= static_cast<int>(types_.size()))
            return;
        const BehaviorType chosen = types_[index];
        // Choosing the type already shown does nothing, so parameters already set are not reset to
        // defaults.
        if (behavior_ && chosen == behavior_->type())
            return;
        if (onChanged_)
            onChanged_(defaultBehavior(chosen));
    });
    setBehavior(std::move(behavior));
}

void BehaviorTypeSelector::setBehavior(BehaviorPtr behavior)
{
    behavior_ = std::move(behavior);
    // A null behavior, or a type that is not in the list, gives -1, which clears the selection so
    // the placeholder warning shows.
    const auto found = behavior_ ? std::find(types_.begin(), types_.end(), behavior_->type()) : types_.end();
    setCurrentIndex(found == types_.end() ? -1 : static_cast<int>(found - types_.begin()));
}

} // namespace korvane
