/*
 * Edits a layer-tap with a layer selector, a suggest box for the tap key's code and a modifier
 * selector for its mods. Each control publishes a copy of the current behavior with one part
 * replaced.
 */
#include "editor/param_editors/layer_tap_editor.h"

#include "editor/param_editors/keycode_suggest_box.h"
#include "editor/param_editors/modifier_selector.h"
#include "editor/param_editors/number_selector.h"
#include "editor/param_editors/parameter_counts.h"
#include "model/behavior/layer_behaviors.h"

#include <QVBoxLayout>

namespace korvane {

LayerTapEditor::LayerTapEditor(std::shared_ptr<const KeyNameMap> keys, BehaviorPtr behavior, BehaviorChanged onChanged,
    QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
{
    // Reads the behavior on each call, so a callback builds from the behavior last set, not the
    // one at construction.
    const auto current = [this]() -> const LayerTapBehavior& { return as<LayerTapBehavior>(); };
    layer_ = new NumberSelector(
        editorLayerCount, current().layer(), "Layer",
        [this, current](std::optional<std::int64_t> layer) {
            // A selection without a value publishes nothing.
            if (layer)
                publish(current().withLayer(*layer));
        },
        "Select layer number", this);
    suggest_ = new KeycodeSuggestBox(
        std::move(keys), std::nullopt, std::nullopt,
        [this, current](const HidKey& key) { publish(current().withKey(current().key().withCode(key.code()))); }, this);
    // Seeded once with the key's mods. A change keeps the key's current code and replaces only its
    // mods.
    modifiers_ = new ModifierSelector(
        current().key(), [this, current](std::int64_t mods) { publish(current().withKey(current().key().withMods(mods))); },
        this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(layer_);
    layout->addSpacing(8);
    layout->addWidget(suggest_);
    layout->addSpacing(16);
    layout->addWidget(modifiers_);
}

// Only the layer follows setBehavior. The suggest box and the modifiers keep their own state.
void LayerTapEditor::refresh()
{
    layer_->setValue(as<LayerTapBehavior>().layer());
}

} // namespace korvane
