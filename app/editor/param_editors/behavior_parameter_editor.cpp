/*
 * Chooses and hosts the parameter editor for a behavior. createParameterEditor maps each behavior
 * type to its editor, gives the key-based editors the current key name map, and returns null for
 * every other type. BehaviorParameterEditor keeps one such editor in its layout. It passes
 * behaviors of the same type to that editor, and makes a new one on a change of type or on any
 * change of the configuration view state.
 */
#include "editor/param_editors/behavior_parameter_editor.h"

#include "editor/param_editors/command_editors.h"
#include "editor/param_editors/editor_lookups.h"
#include "editor/param_editors/key_editors.h"
#include "editor/param_editors/layer_tap_editor.h"
#include "editor/param_editors/macro_time_editor.h"
#include "editor/param_editors/mod_tap_editor.h"
#include "editor/param_editors/number_editors.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"

#include <QVBoxLayout>

namespace korvane {

ParameterEditor* createParameterEditor(ProviderContainer& container, const BehaviorPtr& behavior,
    BehaviorChanged onChanged, QWidget* parent)
{
    using T = BehaviorType;
    switch (behavior->type()) {
    case T::keyPress:
        return new KeyPressEditor(currentKeyNameMap(container), behavior, std::move(onChanged), parent);
    case T::keyToggle:
        return new KeyToggleEditor(currentKeyNameMap(container), behavior, std::move(onChanged), parent);
    case T::stickyKey:
        return new StickyKeyEditor(currentKeyNameMap(container), behavior, std::move(onChanged), parent);
    case T::modTap:
        return new ModTapEditor(currentKeyNameMap(container), behavior, std::move(onChanged), parent);
    case T::layerTap:
        return new LayerTapEditor(currentKeyNameMap(container), behavior, std::move(onChanged), parent);
    // All four layer types share one number editor.
    case T::momentaryLayer:
    case T::toLayer:
    case T::toggleLayer:
    case T::stickyLayer:
        return new LayerNumberEditor(behavior, std::move(onChanged), parent);
    case T::macro:
        return new MacroNumberEditor(behavior, std::move(onChanged), parent);
    case T::bluetooth:
        return new BluetoothCommandEditor(behavior, std::move(onChanged), parent);
    case T::outputs:
        return new OutputsEditor(behavior, std::move(onChanged), parent);
    case T::mouseKeyPress:
        return new MouseKeyPressEditor(behavior, std::move(onChanged), parent);
    case T::macroTapTime:
    case T::macroWaitTime:
        return new MacroTimeEditor(behavior, std::move(onChanged), parent);
    // Any other type gets no editor, and the host's box stays empty.
    default:
        return nullptr;
    }
}

BehaviorParameterEditor::BehaviorParameterEditor(ProviderContainer& container, BehaviorPtr behavior,
    BehaviorChanged onChanged, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , behavior_(std::move(behavior))
    , onChanged_(std::move(onChanged))
{
    // At most 500 wide; narrower in a narrow dialog, where its rows take the width there is.
    setMaximumWidth(500);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A newly loaded configuration replaces the editor even when the type is unchanged.
    connect(&container_.read<KorvaneConfigViewState>(), &Notifier::changed, this, &BehaviorParameterEditor::rebuild);
    rebuild();
}

void BehaviorParameterEditor::setBehavior(BehaviorPtr behavior)
{
    // False when either pointer is null, so a null behavior is never handed to an existing editor.
    const bool sameType = behavior_ && behavior && behavior_->type() == behavior->type();
    behavior_ = std::move(behavior);
    // Same type: the editor keeps its widgets and only takes the new behavior.
    if (sameType && editor_) {
        editor_->setBehavior(behavior_);
        return;
    }
    // Same type with no editor is a type without parameters; a rebuild would only make null again,
    // so nothing is done.
    if (!sameType)
        rebuild();
}

void BehaviorParameterEditor::rebuild()
{
    // The old editor leaves the layout and is hidden now; it is deleted later from the event loop.
    if (editor_) {
        layout()->removeWidget(editor_);
        editor_->hide();
        editor_->deleteLater();
        editor_ = nullptr;
    }
    // Expects a non-null behavior_, since createParameterEditor reads its type first.
    editor_ = createParameterEditor(container_, behavior_, onChanged_, this);
    if (editor_)
        layout()->addWidget(editor_);
}

} // namespace korvane
