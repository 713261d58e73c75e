#include "state/layer_key_providers.h"

#include "state/layers_editor.h"
#include "state/provider_container.h"

#include <stdexcept>

namespace korvane {

namespace {

const EditStack& noEdits()
{
    static const EditStack empty;
    return empty;
}

} // namespace

LayerKeyEditHistory::LayerKeyEditHistory(ProviderContainer& container, const KeyPosition& position)
    : editor_(container.read<LayersEditor>())
    , position_(position)
    , stack_(editor_.state().editStackRef(position))
{
    connect(&editor_, &Notifier::changed, this, &LayerKeyEditHistory::select);
}

const EditStack& LayerKeyEditHistory::value() const { return stack_ ? *stack_ : noEdits(); }

void LayerKeyEditHistory::select()
{
    // Every other key's stack keeps its identity through an edit, so only the edited key's watchers hear.
    auto stack = editor_.state().editStackRef(position_);
    if (stack == stack_)
        return;
    stack_ = std::move(stack);
    emit changed();
}

LayerKeyBehavior::LayerKeyBehavior(ProviderContainer& container, const KeyPosition& position)
    : editor_(container.read<LayersEditor>())
    , history_(container.watch<LayerKeyEditHistory>(position))
    , position_(position)
{
    derive();
    connect(history_.get(), &Notifier::changed, this, [this] {
        const auto raw = raw_;
        const auto error = error_;
        derive();
        if (raw_ != raw || error_ != error)
            emit changed();
    });
    // The base changes only with a reset; stacks alone cannot tell a reset over identical stacks apart.
    connect(&editor_, &Notifier::changed, this, [this] {
        if (editor_.state().baseRef() == base_)
            return;
        const auto raw = raw_;
        const auto error = error_;
        derive();
        if (raw_ != raw || error_ != error)
            emit changed();
    });
}

void LayerKeyBehavior::derive()
{
    base_ = editor_.state().baseRef();
    behavior_.reset();
    try {
        raw_ = editor_.state().currentRaw(position_);
        error_.reset();
    } catch (const std::out_of_range& error) {
        raw_.reset();
        error_ = error.what();
    }
}

BehaviorPtr LayerKeyBehavior::value() const
{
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
        if (edited == value_)
            return;
        value_ = edited;
        emit changed();
    });
}

} // namespace korvane

