#pragma once

#include "model/behavior_raw.h"
#include "model/edit/key_position.h"
#include "model/keymap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvane {

// Values pushed on one key, oldest first; the last is the key's current value.
using EditStack = std::vector<BehaviorRaw>;

// The layers editor's state: the layers as loaded, one edit stack per key and the order of the
// edits for undo. Every operation returns a new state that shares all it did not change, so the
// stacks of untouched keys (and the base) keep their identity and their watchers stay quiet.
class LayersEditState {
public:
    // Edits kept for undo; the next edit is refused until an undo or a discard.
    static constexpr std::size_t historyLimit = 1000;

    struct Layer {
        std::int64_t layer = 0;
        // One entry per key index; null is the empty stack (the base value applies).
        std::shared_ptr<const std::vector<std::shared_ptr<const EditStack>>> stacks;
    };

    struct Undo;

    // The empty state: no base, no edits, no history.
    LayersEditState();
    // A fresh editor over the given layers: every stack empty, no history.
    static LayersEditState fromBase(LayerMap base);

    const LayerMap& base() const { return *base_; }
    // The base shared, for watchers that select it by identity.
    const std::shared_ptr<const LayerMap>& baseRef() const { return base_; }
    const std::vector<Layer>& editMap() const { return editMap_; }
    const std::vector<int>& history() const { return history_; }

    // The key's stack, or an empty one when the edit map has no such key.
    const EditStack& editStack(const KeyPosition& position) const;
    // The key's stack shared (null for an empty or absent one), for watchers that select it by identity.
    std::shared_ptr<const EditStack> editStackRef(const KeyPosition& position) const;
    bool isEdited(const KeyPosition& position) const { return !editStack(position).empty(); }
    // Top of the stack, else the base binding. Range errors name a missing layer or index.
    BehaviorRaw currentRaw(const KeyPosition& position) const;

    // Null when the history is full (nothing changes). Range errors leave this state as it is.
    std::optional<LayersEditState> edited(const KeyPosition& position, const BehaviorRaw& raw) const;
    // Null when the history is empty. Fails, consuming nothing, when the last entry has no value.
    std::optional<Undo> undone() const;
    // Same base, every stack empty, no history.
    LayersEditState discarded() const;

    bool operator==(const LayersEditState& other) const;
    std::size_t hash() const;
    std::string toString() const;

private:
    LayersEditState(std::shared_ptr<const LayerMap> base, std::vector<Layer> editMap, std::vector<int> history);
    static std::vector<Layer> emptyEditMap(const LayerMap& base);
    // The layer's stacks; range errors for a missing layer or an index not below their count.
    const Layer& checkedLayer(const KeyPosition& position) const;
    LayersEditState withStack(const KeyPosition& position, std::shared_ptr<const EditStack> stack,
        std::vector<int> history) const;

    std::shared_ptr<const LayerMap> base_;
    std::vector<Layer> editMap_;
    std::vector<int> history_;
};

struct LayersEditState::Undo {
    LayersEditState state;
    KeyPosition position;
    BehaviorRaw removed;
};

inline std::ostream& operator<<(std::ostream& out, const LayersEditState& state)
{
    return out << state.toString();
}

// "no layer:<n>" and "index <i> is out of range", the range errors of keymap positions.
std::string noLayerMessage(std::int64_t layer);
std::string indexOutOfRangeMessage(std::int64_t index);

} // namespace korvane

template <>
struct std::hash<korvane::LayersEditState> {
    std::size_t operator()(const korvane::LayersEditState& state) const { return state.hash(); }
};
