/*
 * Per-key providers over the layers editor. Each one registers a listener for its own position,
 * removes it on destruction, and recomputes only when that key is notified. The history compares
 * stack pointers, the behavior compares the raw value and the error, and the edited flag follows
 * the history.
 */
#include "state/layer_key_providers.h"

#include "state/layers_editor.h"
#include "state/provider_container.h"

#include <stdexcept>

namespace korvane {

namespace {

const EditStack& noEdits()
{
    // Shared empty stack for keys without edits, so value() never dereferences null.
    static const EditStack empty;
    return empty;
}

} // namespace

LayerKeyEditHistory::LayerKeyEditHistory(ProviderContainer& container, const KeyPosition& position)
    : editor_(&container.read<LayersEditor>())
    , listener_(editor_->keyListeners().add(position, [this] { select(); }))
    , position_(position)
    , stack_(editor_->state().editStackRef(position))
{
}

LayerKeyEditHistory::~LayerKeyEditHistory()
{
    // The removal is needed because the listener captures this and would otherwise be left
    // dangling.
    if (editor_)
        editor_->keyListeners().remove(listener_);
}

const EditStack& LayerKeyEditHistory::value() const
{
    return stack_ ? *stack_ : noEdits();
}

void LayerKeyEditHistory::select()
{
    // Compared by identity: an edit renews only the edited key's stack.
    auto stack = editor_->state().editStackRef(position_);
    if (stack == stack_)
        return;
    stack_ = std::move(stack);
    emit changed();
}

LayerKeyBehavior::LayerKeyBehavior(ProviderContainer& container, const KeyPosition& position)
    : editor_(&container.read<LayersEditor>())
    , listener_(editor_->keyListeners().add(position,
          [this] {
              const auto raw = raw_;
              const auto error = error_;
              derive();
              if (raw_ != raw || error_ != error)
                  emit changed();
          }))
    , position_(position)
{
    derive();
}

LayerKeyBehavior::~LayerKeyBehavior()
{
    if (editor_)
        editor_->keyListeners().remove(listener_);
}

void LayerKeyBehavior::derive()
{
    // The cached behavior is cleared on every derivation and rebuilt lazily by value().
    behavior_.reset();
    try {
        raw_ = editor_->state().currentRaw(position_);
        error_.reset();
    } catch (const std::out_of_range& error) {
        raw_.reset();
        error_ = error.what();
    }
}

BehaviorPtr LayerKeyBehavior::value() const
{
    // An out-of-range position is kept as text and rethrown on every read, so the provider itself
    // can still be constructed.
    if (error_)
        throw std::out_of_range(*error_);
    if (!behavior_)
        behavior_ = Behavior::fromRaw(*raw_);
    return behavior_;
}

LayerKeyIsEdited::LayerKeyIsEdited(ProviderContainer& container, const KeyPosition& position)
    : history_(container.watch<LayerKeyEditHistory>(position))
    , value_(!history_->value().empty())
{
    connect(history_.get(), &Notifier::changed, this, [this] {
        const bool edited = !history_->value().empty();
        // Only a change between empty and non-empty emits, not every new stack.
        if (edited == value_)
            return;
        value_ = edited;
        emit changed();
    });
}

} // namespace korvane
