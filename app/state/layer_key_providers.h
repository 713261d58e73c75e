#pragma once

#include "model/behavior/behavior.h"
#include "model/edit/key_position.h"
#include "model/edit/layers_edit_state.h"
#include "state/layer_key_listeners.h"
#include "state/notifier.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>

namespace korvane {

class LayersEditor;
class ProviderContainer;

// Families by KeyPosition for the key cells: each member selects one key from the layers editor
// and signals `changed` only when that key changes, so an edit redraws one cell, not the keyboard.
//   auto key = container.watch<LayerKeyBehavior>(KeyPosition{layer, index});

// The key's edit stack; empty for a key that is not edited or not there.
class LayerKeyEditHistory : public Notifier {
public:
    static constexpr const char* providerName = "getLayerKeyEditHistoryProvider";
    using Argument = KeyPosition;

    LayerKeyEditHistory(ProviderContainer& container, const KeyPosition& position);
    ~LayerKeyEditHistory() override;

    const EditStack& value() const;

private:
    void select();

    QPointer<LayersEditor> editor_;
    LayerKeyListeners::Id listener_;
    KeyPosition position_;
    std::shared_ptr<const EditStack> stack_;
};

// The key's current behavior: the top of its stack, else its loaded binding.
class LayerKeyBehavior : public Notifier {
public:
    static constexpr const char* providerName = "getLayerKeyBehaviorProvider";
    using Argument = KeyPosition;

    LayerKeyBehavior(ProviderContainer& container, const KeyPosition& position);
    ~LayerKeyBehavior() override;

    // Fails with the range error ("no layer:" or "index ... is out of range") while the key is not
    // in the loaded layers.
    BehaviorPtr value() const;
    // The range error's text, or none.
    const std::optional<std::string>& error() const { return error_; }

private:
    void derive();

    QPointer<LayersEditor> editor_;
    LayerKeyListeners::Id listener_;
    KeyPosition position_;
    std::optional<BehaviorRaw> raw_;
    std::optional<std::string> error_;
    mutable BehaviorPtr behavior_;
};

// Whether the key has edits (also when its newest value equals its loaded one).
class LayerKeyIsEdited : public Notifier {
public:
    static constexpr const char* providerName = "layerKeyIsEditedProvider";
    using Argument = KeyPosition;

    LayerKeyIsEdited(ProviderContainer& container, const KeyPosition& position);

    bool value() const { return value_; }

private:
    std::shared_ptr<LayerKeyEditHistory> history_;
    bool value_ = false;
};

} // namespace korvane
