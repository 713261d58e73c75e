#pragma once

#include "model/behavior_raw.h"
#include "model/keymap.h"
#include "model/macro_info.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvane {

// The macros editor's state: the macros as loaded and as edited. No history: an edit replaces
// the edited copy, a discard goes back to the loaded one.
class MacrosEditState {
public:
    // Steps a macro may hold on either keyboard model.
    static constexpr std::size_t bindingsLimit = 32;

    struct Added;

    MacrosEditState() = default;
    // After a reset both copies are the loaded macros.
    static MacrosEditState fromBase(MacroMap macros) { return {macros, macros}; }

    const MacroMap& base() const { return base_; }
    const MacroMap& edit() const { return edit_; }

    // The edited macro, or the empty macro (0 / 30 / 15, no steps) when there is none.
    MacroInfo macro(std::int64_t macroIndex) const;
    // The edited step, or null when the macro or the step does not exist.
    std::optional<BehaviorRaw> binding(std::int64_t macroIndex, std::int64_t bindingIndex) const;
    // Some loaded macro is missing from the edits or differs from them.
    bool isDirty() const;

    // Each fails with a range error "no macro:<m>" for a macro that is not there, and the
    // binding operations with "bindingsIndex <i> is out of range" for a step that is not there.
    MacrosEditState withBinding(std::int64_t macroIndex, std::int64_t bindingIndex, const BehaviorRaw& raw) const;
    MacrosEditState withoutBinding(std::int64_t macroIndex, std::int64_t bindingIndex) const;
    // Appends as many as fit below the limit, in order.
    Added withBindingsAdded(std::int64_t macroIndex, const std::vector<BehaviorRaw>& raws) const;
    MacrosEditState withDefaultWaitMs(std::int64_t macroIndex, std::int64_t ms) const;
    MacrosEditState withDefaultTapMs(std::int64_t macroIndex, std::int64_t ms) const;
    MacrosEditState discarded() const { return {base_, base_}; }

    // The edited macro; range error when it is not there.
    const MacroInfo& checkedMacro(std::int64_t macroIndex) const;

    bool operator==(const MacrosEditState&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    MacrosEditState(MacroMap base, MacroMap edit)
        : base_(std::move(base))
        , edit_(std::move(edit))
    {
    }
    void checkBindingIndex(const MacroInfo& macro, std::int64_t bindingIndex) const;
    // Replaces one macro's steps; the binding count follows them, the default times stay.
    MacrosEditState withBindings(std::int64_t macroIndex, std::vector<BehaviorRaw> bindings) const;
    MacrosEditState withMacro(std::int64_t macroIndex, MacroInfo macro) const;

    MacroMap base_;
    MacroMap edit_;
};

struct MacrosEditState::Added {
    MacrosEditState state;
    std::size_t added = 0;
    // Some of the given steps did not fit, or none could be added at all.
    bool limitReached = false;
};

inline std::ostream& operator<<(std::ostream& out, const MacrosEditState& state)
{
    return out << state.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::MacrosEditState> {
    std::size_t operator()(const korvane::MacrosEditState& state) const { return state.hash(); }
};
