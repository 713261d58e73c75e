/*
 * The four single-layer behaviors are NumberBehavior instances, each with its own notation and
 * label. LayerTapBehavior pairs a layer number with a key. It is immutable and built through of(),
 * with withLayer and withKey returning new objects. Its layer goes out as raw parameter1 and its
 * key as parameter2.
 */
#pragma once

#include "model/behavior/number_behaviors.h"

namespace korvane {

using MomentaryLayerBehavior = NumberBehavior<BehaviorType::momentaryLayer, Number::layer, "mo ", "mo">;
using ToLayerBehavior = NumberBehavior<BehaviorType::toLayer, Number::layer, "to ", "to">;
using ToggleLayerBehavior = NumberBehavior<BehaviorType::toggleLayer, Number::layer, "tog ", "tog">;
using StickyLayerBehavior = NumberBehavior<BehaviorType::stickyLayer, Number::layer, "sl ", "sl">;

// Sends key on a tap, holds layer while held.
class LayerTapBehavior final : public Behavior {
public:
    // Public so that std::make_shared in of() can reach it. The layer is stored as given, and
    // range checking is left to hasParameterError.
    LayerTapBehavior(std::int64_t layer, KeyCode key)
        : Behavior(BehaviorType::layerTap)
        , layer_(layer)
        , key_(key)
    {
    }
    static std::shared_ptr<const LayerTapBehavior> of(std::int64_t layer, KeyCode key)
    {
        return std::make_shared<const LayerTapBehavior>(layer, key);
    }

    std::int64_t layer() const { return layer_; }
    KeyCode key() const { return key_; }
    std::shared_ptr<const LayerTapBehavior> withLayer(std::int64_t layer) const { return of(layer, key_); }
    std::shared_ptr<const LayerTapBehavior> withKey(KeyCode key) const { return of(layer_, key); }

    std::int64_t parameter1() const override { return layer_; }
    std::int64_t parameter2() const override { return key_.value(); }
    std::string toString() const override { return "lt " + std::to_string(layer_) + " " + key_.toString(); }
    // Only the layer shows on the keycap: layer 2 gives "lt(2)".
    std::string keycapLabel() const override { return "lt(" + std::to_string(layer_) + ")"; }
    std::optional<KeyCode> firstKey() const override { return key_; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    // The layer takes the first slot, and the key's code and mods take the next two.
    Fields fields() const override { return {layer_, key_.code(), key_.mods(), 0}; }

private:
    std::int64_t layer_;
    KeyCode key_;
};

} // namespace korvane
