/*
 * Per-macro and per-step providers. Each one selects its value again from MacrosEditor on every
 * `changed`, and emits its own `changed` only when that value differs, so a view of one macro is
 * not redrawn by edits to another.
 */
#include "state/macro_providers.h"

#include "state/macros_editor.h"
#include "state/provider_container.h"

namespace korvane {

MacroProvider::MacroProvider(ProviderContainer& container, const std::int64_t& macroIndex)
    : editor_(container.read<MacrosEditor>())
    , macroIndex_(macroIndex)
    , value_(editor_.state().macro(macroIndex))
{
    connect(&editor_, &Notifier::changed, this, [this] {
        auto next = editor_.state().macro(macroIndex_);
        if (next == value_)
            return;
        value_ = std::move(next);
        emit changed();
    });
}

MacroStepBehavior::MacroStepBehavior(ProviderContainer& container, const MacroBindingPosition& position)
    : editor_(container.read<MacrosEditor>())
    , position_(position)
    , raw_(editor_.state().binding(position.macro, position.binding))
{
    connect(&editor_, &Notifier::changed, this, [this] {
        auto next = editor_.state().binding(position_.macro, position_.binding);
        if (next == raw_)
            return;
        raw_ = next;
        behavior_.reset();
        emit changed();
    });
}

BehaviorPtr MacroStepBehavior::value() const
{
    // The behavior is built lazily and cached; the change handler resets it, so fromRaw runs at
    // most once between changes. A missing step yields the behavior of a default BehaviorRaw.
    if (!behavior_)
        behavior_ = Behavior::fromRaw(raw_.value_or(BehaviorRaw()));
    return behavior_;
}

} // namespace korvane
