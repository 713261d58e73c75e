/*
 * Declares the layer-tap editor, whose three child controls edit the layer, the tap key's code and
 * its modifiers. The getters hand out those children, which the editor owns as their Qt parent.
 */
#pragma once

#include "editor/param_editors/parameter_editor.h"
#include "model/keys/key_name_map.h"

#include <memory>

namespace korvane {

class KeycodeSuggestBox;
class ModifierSelector;
class NumberSelector;

// The layer held and the key tapped of a layer-tap.
class LayerTapEditor : public ParameterEditor {
public:
    LayerTapEditor(std::shared_ptr<const KeyNameMap> keys, BehaviorPtr behavior, BehaviorChanged onChanged,
        QWidget* parent = nullptr);

    NumberSelector* layerSelector() const { return layer_; }
    KeycodeSuggestBox* suggestBox() const { return suggest_; }
    ModifierSelector* modifiers() const { return modifiers_; }

protected:
    void refresh() override;

private:
    NumberSelector* layer_;
    KeycodeSuggestBox* suggest_;
    ModifierSelector* modifiers_;
};

} // namespace korvane
