#pragma once

#include "model/behavior/behavior.h"
#include "model/edit/macros_edit_state.h"
#include "state/notifier.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvane {

class KorvaneConfigNotifier;
class ProviderContainer;

// Edits the loaded configuration's macros: steps and default times, no history.
// Every operation on a macro that is not there is a range error ("no macro:") and changes nothing.
class MacrosEditor : public StateNotifier<MacrosEditState> {
public:
    static constexpr const char* providerName = "macrosEditorProvider";

    explicit MacrosEditor(ProviderContainer& container);

    // Takes the loaded macros as both copies. Called by the editor service only.
    void resetFromConfig();
    void discard();
    void editBinding(std::int64_t macroIndex, std::int64_t bindingIndex, const Behavior& behavior);
    void removeBinding(std::int64_t macroIndex, std::int64_t bindingIndex);
    // Appends as many as fit below 32 steps; returns how many were added.
    std::size_t addBindings(std::int64_t macroIndex, const std::vector<BehaviorPtr>& behaviors);
    // Appends one empty key press (the "Add Key" command).
    void addKeyPress(std::int64_t macroIndex);
    void setDefaultWaitMs(std::int64_t macroIndex, std::int64_t ms);
    void setDefaultTapMs(std::int64_t macroIndex, std::int64_t ms);

private:
    KorvaneConfigNotifier& config_;
};

} // namespace korvane
