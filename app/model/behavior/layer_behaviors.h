#pragma once

#include "model/behavior/behavior.h"

namespace korvane {

// Layers are kept as read; the parameter check reports those out of range.
class MomentaryLayerBehavior final : public Behavior {
public:
    explicit MomentaryLayerBehavior(std::int64_t layer)
        : Behavior(BehaviorType::momentaryLayer)
        , layer_(layer)
    {
    }
    static std::shared_ptr<const MomentaryLayerBehavior> of(std::int64_t layer) { return std::make_shared<const MomentaryLayerBehavior>(layer); }

    std::int64_t layer() const { return layer_; }
    std::shared_ptr<const MomentaryLayerBehavior> withLayer(std::int64_t layer) const { return of(layer); }

    std::int64_t parameter1() const override { return layer_; }
    std::string toString() const override { return "mo " + std::to_string(layer_); }
    std::string keycapLabel() const override { return "mo(" + std::to_string(layer_) + ")"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {layer_, 0, 0, 0}; }

private:
    std::int64_t layer_;
};

class ToLayerBehavior final : public Behavior {
public:
    explicit ToLayerBehavior(std::int64_t layer)
        : Behavior(BehaviorType::toLayer)
        , layer_(layer)
    {
    }
    static std::shared_ptr<const ToLayerBehavior> of(std::int64_t layer) { return std::make_shared<const ToLayerBehavior>(layer); }

    std::int64_t layer() const { return layer_; }
    std::shared_ptr<const ToLayerBehavior> withLayer(std::int64_t layer) const { return of(layer); }

    std::int64_t parameter1() const override { return layer_; }
    std::string toString() const override { return "to " + std::to_string(layer_); }
    std::string keycapLabel() const override { return "to(" + std::to_string(layer_) + ")"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {layer_, 0, 0, 0}; }

private:
    std::int64_t layer_;
};

class ToggleLayerBehavior final : public Behavior {
public:
    explicit ToggleLayerBehavior(std::int64_t layer)
        : Behavior(BehaviorType::toggleLayer)
        , layer_(layer)
    {
    }
    static std::shared_ptr<const ToggleLayerBehavior> of(std::int64_t layer) { return std::make_shared<const ToggleLayerBehavior>(layer); }

    std::int64_t layer() const { return layer_; }
    std::shared_ptr<const ToggleLayerBehavior> withLayer(std::int64_t layer) const { return of(layer); }

    std::int64_t parameter1() const override { return layer_; }
    std::string toString() const override { return "tog " + std::to_string(layer_); }
    std::string keycapLabel() const override { return "tog(" + std::to_string(layer_) + ")"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {layer_, 0, 0, 0}; }

private:
    std::int64_t layer_;
};

class StickyLayerBehavior final : public Behavior {
public:
    explicit StickyLayerBehavior(std::int64_t layer)
        : Behavior(BehaviorType::stickyLayer)
        , layer_(layer)
    {
    }
    static std::shared_ptr<const StickyLayerBehavior> of(std::int64_t layer) { return std::make_shared<const StickyLayerBehavior>(layer); }

    std::int64_t layer() const { return layer_; }
    std::shared_ptr<const StickyLayerBehavior> withLayer(std::int64_t layer) const { return of(layer); }

    std::int64_t parameter1() const override { return layer_; }
    std::string toString() const override { return "sl " + std::to_string(layer_); }
    std::string keycapLabel() const override { return "sl(" + std::to_string(layer_) + ")"; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {layer_, 0, 0, 0}; }

private:
    std::int64_t layer_;
};

// Sends key on a tap, holds layer while held.
class LayerTapBehavior final : public Behavior {
public:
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
    std::string keycapLabel() const override { return "lt(" + std::to_string(layer_) + ")"; }
    std::optional<KeyCode> firstKey() const override { return key_; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {layer_, key_.code(), key_.mods(), 0}; }

private:
    std::int64_t layer_;
    KeyCode key_;
};

} // namespace korvane
