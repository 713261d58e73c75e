/*
 * Implements the macros editor state over two macro maps, the loaded base and the edited copy.
 * Each mutator first looks the macro up with checkedMacro, which throws for an absent index. It
 * then builds the changed MacroInfo and hands it to withMacro, which copies the edit map and swaps
 * that one entry. The base is never touched. Step edits go through withBindings, so the config's
 * step count follows the step list.
 */
#include "model/edit/macros_edit_state.h"

#include "model/hash_combine.h"
#include "model/string_form.h"

#include <algorithm>
#include <stdexcept>

namespace korvane {

// Returns a copy, so a missing macro can yield a default-constructed one.
MacroInfo MacrosEditState::macro(std::int64_t macroIndex) const
{
    const MacroInfo* found = edit_.find(macroIndex);
    return found ? *found : MacroInfo();
}

// Reads without throwing: a negative index, an index past the end and an absent macro all give
// null.
std::optional<BehaviorRaw> MacrosEditState::binding(std::int64_t macroIndex, std::int64_t bindingIndex) const
{
    const MacroInfo* found = edit_.find(macroIndex);
    if (!found || bindingIndex < 0 || static_cast<std::size_t>(bindingIndex) >= found->bindings().size())
        return std::nullopt;
    return found->bindings()[bindingIndex];
}

// Walks only the base, so a macro that is in the edits but not in the base does not count as a
// change.
bool MacrosEditState::isDirty() const
{
    for (const auto& [index, loaded] : base_) {
        const MacroInfo* edited = edit_.find(index);
        if (!edited || !(*edited == loaded))
            return true;
    }
    return false;
}

const MacroInfo& MacrosEditState::checkedMacro(std::int64_t macroIndex) const
{
    const MacroInfo* found = edit_.find(macroIndex);
    if (!found)
        throw std::out_of_range("no macro:" + std::to_string(macroIndex));
    return *found;
}

void MacrosEditState::checkBindingIndex(const MacroInfo& macro, std::int64_t bindingIndex) const
{
    if (bindingIndex < 0 || static_cast<std::size_t>(bindingIndex) >= macro.bindings().size())
        throw std::out_of_range("bindingsIndex " + std::to_string(bindingIndex) + " is out of range");
}

// Replaces the matching entry and keeps the order. With no match the map is copied unchanged,
// which the callers rule out by calling checkedMacro first.
MacrosEditState MacrosEditState::withMacro(std::int64_t macroIndex, MacroInfo macro) const
{
    std::vector<MacroMap::Entry> entries(edit_.begin(), edit_.end());
    for (auto& entry : entries)
        if (entry.first == macroIndex)
            entry.second = std::move(macro);
    return {base_, MacroMap(std::move(entries))};
}

MacrosEditState MacrosEditState::withBindings(std::int64_t macroIndex, std::vector<BehaviorRaw> bindings) const
{
    const MacroInfo& current = checkedMacro(macroIndex);
    // The count comes from the new list, so removing one of 4 steps sets the count to 3.
    const auto count = static_cast<std::int64_t>(bindings.size());
    return withMacro(macroIndex, MacroInfo(current.config().withBindingsCount(count), std::move(bindings)));
}

MacrosEditState MacrosEditState::withBinding(std::int64_t macroIndex, std::int64_t bindingIndex, const BehaviorRaw& raw) const
{
    const MacroInfo& current = checkedMacro(macroIndex);
    checkBindingIndex(current, bindingIndex);
    auto bindings = current.bindings();
    // The step is stored as raw.withReserved(0), as with layer edits.
    bindings[bindingIndex] = raw.withReserved(0);
    return withBindings(macroIndex, std::move(bindings));
}

MacrosEditState MacrosEditState::withoutBinding(std::int64_t macroIndex, std::int64_t bindingIndex) const
{
    const MacroInfo& current = checkedMacro(macroIndex);
    checkBindingIndex(current, bindingIndex);
    auto bindings = current.bindings();
    // Later steps shift down one place.
    bindings.erase(bindings.begin() + bindingIndex);
    return withBindings(macroIndex, std::move(bindings));
}

MacrosEditState::Added MacrosEditState::withBindingsAdded(std::int64_t macroIndex, const std::vector<BehaviorRaw>& raws) const
{
    const MacroInfo& current = checkedMacro(macroIndex);
    const std::size_t count = current.bindings().size();
    // With 30 steps and 5 given, added is 2 and limitReached is true. At 32 steps nothing is added
    // and limitReached is true. An empty list returns this state with limitReached false.
    if (count >= bindingsLimit)
        return {*this, 0, true};
    const std::size_t added = std::min(bindingsLimit - count, raws.size());
    const bool limitReached = added < raws.size();
    if (added == 0)
        return {*this, 0, limitReached};
    auto bindings = current.bindings();
    for (std::size_t i = 0; i < added; ++i)
        bindings.push_back(raws[i].withReserved(0));
    return {withBindings(macroIndex, std::move(bindings)), added, limitReached};
}

MacrosEditState MacrosEditState::withDefaultWaitMs(std::int64_t macroIndex, std::int64_t ms) const
{
    const MacroInfo& current = checkedMacro(macroIndex);
    // Only the config changes; the steps and their count stay as they are.
    return withMacro(macroIndex, current.withConfig(current.config().withDefaultWaitMs(ms)));
}

MacrosEditState MacrosEditState::withDefaultTapMs(std::int64_t macroIndex, std::int64_t ms) const
{
    const MacroInfo& current = checkedMacro(macroIndex);
    return withMacro(macroIndex, current.withConfig(current.config().withDefaultTapMs(ms)));
}

std::size_t MacrosEditState::hash() const
{
    std::size_t seed = hashSeed("MacrosEditState");
    hashCombine(seed, base_.hash());
    hashCombine(seed, edit_.hash());
    return seed;
}

std::string MacrosEditState::toString() const
{
    auto macroString = [](const MacroInfo& info) { return info.toString(); };
    return "MacrosEditState(base: " + mapString(base_, macroString) + ", edit: " + mapString(edit_, macroString) + ")";
}

} // namespace korvane
