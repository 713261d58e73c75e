/*
 * Implements the layers editor state as copy-on-write data. Each change copies only the edit map's
 * layer list and the one touched layer's stack vector, so other stacks and the base stay shared.
 * edited pushes a value on a key's stack and appends the packed position to the history. undone
 * unpacks the newest history entry and pops that key's stack. A null stack pointer and an empty
 * stack count as the same everywhere, including in equality and hashing.
 */
#include "model/edit/layers_edit_state.h"

#include "model/hash_combine.h"
#include "model/string_form.h"

#include <stdexcept>

namespace korvane {

namespace {

// This is a function-local static, so stackOf can hand out a reference for null slots that stays
// valid for the whole run.
const EditStack& emptyStack()
{
    static const EditStack empty;
    return empty;
}

const EditStack& stackOf(const std::shared_ptr<const EditStack>& stack)
{
    return stack ? *stack : emptyStack();
}

std::string stackString(const std::shared_ptr<const EditStack>& stack)
{
    return listString(stackOf(stack));
}

} // namespace

std::string noLayerMessage(std::int64_t layer)
{
    return "no layer:" + std::to_string(layer);
}

std::string indexOutOfRangeMessage(std::int64_t index)
{
    return "index " + std::to_string(index) + " is out of range";
}

// The base is an empty map rather than null, so base() and currentRaw can dereference it without a
// check.
LayersEditState::LayersEditState()
    : base_(std::make_shared<const LayerMap>())
{
}

LayersEditState::LayersEditState(std::shared_ptr<const LayerMap> base, std::vector<Layer> editMap, std::vector<int> history)
    : base_(std::move(base))
    , editMap_(std::move(editMap))
    , history_(std::move(history))
{
}

LayersEditState LayersEditState::fromBase(LayerMap base)
{
    auto shared = std::make_shared<const LayerMap>(std::move(base));
    auto editMap = emptyEditMap(*shared);
    return {std::move(shared), std::move(editMap), {}};
}

// Mirrors the base, with one null slot per binding and the layers in base order. A layer 0 with 3
// bindings becomes {0, [null, null, null]}.
std::vector<LayersEditState::Layer> LayersEditState::emptyEditMap(const LayerMap& base)
{
    std::vector<Layer> editMap;
    editMap.reserve(base.size());
    for (const auto& [layer, bindings] : base)
        editMap.push_back({layer, std::make_shared<const std::vector<std::shared_ptr<const EditStack>>>(bindings.size())});
    return editMap;
}

// Answers null for an empty stack, an unknown layer or an out-of-range index, and never throws, so
// all unedited keys look alike to identity watchers.
std::shared_ptr<const EditStack> LayersEditState::editStackRef(const KeyPosition& position) const
{
    for (const auto& layer : editMap_)
        if (layer.layer == position.layer) {
            if (position.index < 0 || static_cast<std::size_t>(position.index) >= layer.stacks->size())
                return nullptr;
            const auto& stack = (*layer.stacks)[position.index];
            return stack && !stack->empty() ? stack : nullptr;
        }
    return nullptr;
}

const EditStack& LayersEditState::editStack(const KeyPosition& position) const
{
    return stackOf(editStackRef(position));
}

BehaviorRaw LayersEditState::currentRaw(const KeyPosition& position) const
{
    // The ranges come from the base bindings. The stack lookup below then finds the key's edits,
    // if there are any.
    const auto* bindings = base_->find(position.layer);
    if (!bindings)
        throw std::out_of_range(noLayerMessage(position.layer));
    if (position.index < 0 || static_cast<std::size_t>(position.index) >= bindings->size())
        throw std::out_of_range(indexOutOfRangeMessage(position.index));
    const EditStack& stack = editStack(position);
    return stack.empty() ? (*bindings)[position.index] : stack.back();
}

const LayersEditState::Layer& LayersEditState::checkedLayer(const KeyPosition& position) const
{
    for (const auto& layer : editMap_)
        if (layer.layer == position.layer) {
            // The packed history form holds 8 bits of index; a longer layer could not be undone safely.
            if (position.index < 0 || static_cast<std::size_t>(position.index) >= layer.stacks->size() || position.index >= KeyPosition::packedIndexLimit)
                throw std::out_of_range(indexOutOfRangeMessage(position.index));
            return layer;
        }
    throw std::out_of_range(noLayerMessage(position.layer));
}

// The position must already have passed checkedLayer, because the index is used unchecked. If no
// layer matches, only the history changes.
LayersEditState LayersEditState::withStack(const KeyPosition& position, std::shared_ptr<const EditStack> stack,
    std::vector<int> history) const
{
    std::vector<Layer> editMap = editMap_;
    for (auto& layer : editMap)
        if (layer.layer == position.layer) {
            auto stacks = std::make_shared<std::vector<std::shared_ptr<const EditStack>>>(*layer.stacks);
            (*stacks)[position.index] = std::move(stack);
            layer.stacks = std::move(stacks);
        }
    return {base_, std::move(editMap), std::move(history)};
}

std::optional<LayersEditState> LayersEditState::edited(const KeyPosition& position, const BehaviorRaw& raw) const
{
    // The limit is tested before the range, so a full history answers null even for a bad
    // position.
    if (history_.size() >= historyLimit)
        return std::nullopt;
    const Layer& layer = checkedLayer(position);
    // Makes a fresh copy of the old stack, so stacks shared with earlier states are never mutated
    // and those states stay as they were.
    auto stack = std::make_shared<EditStack>(stackOf((*layer.stacks)[position.index]));
    stack->push_back(raw.withReserved(0));
    std::vector<int> history = history_;
    // For example, layer 2, index 5 is stored as 2 << 8 | 5 = 517.
    history.push_back(position.packed());
    return withStack(position, std::move(stack), std::move(history));
}

std::optional<LayersEditState::Undo> LayersEditState::undone() const
{
    if (history_.empty())
        return std::nullopt;
    // Reverses packed(), so 517 gives layer 2, index 5.
    const KeyPosition position = KeyPosition::unpacked(history_.back());
    const Layer& layer = checkedLayer(position);
    const EditStack& current = stackOf((*layer.stacks)[position.index]);
    // Throwing here builds no new state, so this state keeps its history.
    if (current.empty())
        throw std::logic_error("edit history is empty");
    BehaviorRaw removed = current.back();
    std::shared_ptr<const EditStack> shortened;
    // Popping the last value leaves a null slot rather than an empty vector, so editStackRef sees
    // the key as never edited.
    if (current.size() > 1)
        shortened = std::make_shared<const EditStack>(current.begin(), current.end() - 1);
    std::vector<int> history(history_.begin(), history_.end() - 1);
    return Undo{withStack(position, std::move(shortened), std::move(history)), position, removed};
}

LayersEditState LayersEditState::discarded() const
{
    return {base_, emptyEditMap(*base_), {}};
}

bool LayersEditState::operator==(const LayersEditState& other) const
{
    // Identity shortcut before the element-wise walk.
    if (this == &other)
        return true;
    // The cheap checks come first. The base is compared by value, not by pointer.
    if (history_ != other.history_ || !(*base_ == *other.base_) || editMap_.size() != other.editMap_.size())
        return false;
    for (std::size_t l = 0; l < editMap_.size(); ++l) {
        const auto& mine = editMap_[l];
        const auto& theirs = other.editMap_[l];
        if (mine.layer != theirs.layer || mine.stacks->size() != theirs.stacks->size())
            return false;
        for (std::size_t i = 0; i < mine.stacks->size(); ++i)
            if (stackOf((*mine.stacks)[i]) != stackOf((*theirs.stacks)[i]))
                return false;
    }
    return true;
}

// Null stacks are hashed as empty ones, matching operator==, so equal states hash alike.
std::size_t LayersEditState::hash() const
{
    std::size_t seed = hashSeed("LayersEditState");
    hashCombine(seed, base_->hash());
    for (const auto& layer : editMap_) {
        hashField(seed, layer.layer);
        for (const auto& stack : *layer.stacks)
            hashCombine(seed, hashList(stackOf(stack)));
    }
    // hashList also folds in the length.
    hashCombine(seed, hashList(history_));
    return seed;
}

std::string LayersEditState::toString() const
{
    // Renders the edit map as {layer: [stack, stack], ...}, with one stack per key.
    std::string editMap = "{";
    for (std::size_t l = 0; l < editMap_.size(); ++l) {
        if (l > 0)
            editMap += ", ";
        editMap += std::to_string(editMap_[l].layer) + ": [";
        const auto& stacks = *editMap_[l].stacks;
        for (std::size_t i = 0; i < stacks.size(); ++i)
            editMap += (i > 0 ? ", " : "") + stackString(stacks[i]);
        editMap += "]";
    }
    editMap += "}";
    std::string history = "[";
    for (std::size_t i = 0; i < history_.size(); ++i)
        history += (i > 0 ? ", " : "") + std::to_string(history_[i]);
    history += "]";
    return "LayersEditState(base: " + mapString(*base_, [](const auto& bindings) { return listString(bindings); }) + ", editMap: " + editMap + ", history: " + history + ")";
}

} // namespace korvane
