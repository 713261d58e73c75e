/*
 * Carries out the macro commands. Each one asks the current MacrosEditState for a changed copy,
 * logs the command and publishes the copy with setState, which always emits `changed`. Unlike
 * LayersEditor there is no per-key notification, so watchers such as MacroProvider compare values
 * themselves. The appending commands check that a configuration is loaded and report the step
 * limit through one shared warning.
 */
#include "state/macros_editor.h"

#include "log/app_logger.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"

namespace korvane {

namespace {

// Logged by addBindings when the limit cuts the list short, and by addKeyPress whenever nothing
// was added.
constexpr const char* limitWarning = "can not add macro, bindings limit over";

} // namespace

MacrosEditor::MacrosEditor(ProviderContainer& container)
    : config_(container.read<KorvaneConfigNotifier>())
{
}

void MacrosEditor::resetFromConfig()
{
    const auto& config = config_.state();
    if (!config) {
        appLogger().warning("Config is null, initializing with empty macro state");
        setState(MacrosEditState());
        return;
    }
    setState(MacrosEditState::fromBase(config->keymap().macroMap()));
}

void MacrosEditor::discard()
{
    setState(state().discarded());
}

void MacrosEditor::editBinding(std::int64_t macroIndex, std::int64_t bindingIndex, const Behavior& behavior)
{
    // The new state is built before anything is logged, so if building it throws, nothing is
    // logged or published.
    auto next = state().withBinding(macroIndex, bindingIndex, behaviorRawFromBehavior(behavior));
    appLogger().info("Edit macro:" + std::to_string(macroIndex) + ", " + std::to_string(bindingIndex) + ", behavior: " + behavior.toString());
    setState(std::move(next));
}

void MacrosEditor::removeBinding(std::int64_t macroIndex, std::int64_t bindingIndex)
{
    auto next = state().withoutBinding(macroIndex, bindingIndex);
    appLogger().info("Remove macro:" + std::to_string(macroIndex) + ", " + std::to_string(bindingIndex));
    setState(std::move(next));
}

std::size_t MacrosEditor::addBindings(std::int64_t macroIndex, const std::vector<BehaviorPtr>& behaviors)
{
    // The step count before the append, used only in the log line.
    const std::size_t count = state().checkedMacro(macroIndex).bindings().size();
    if (!config_.state()) {
        appLogger().warning("Config is null, cannot add macro");
        return 0;
    }
    std::vector<BehaviorRaw> raws;
    raws.reserve(behaviors.size());
    for (const auto& behavior : behaviors)
        raws.push_back(behaviorRawFromBehavior(*behavior));
    // The result carries the new state, how many raws were appended and whether the limit was
    // reached, so a partial append is both published and warned about.
    auto result = state().withBindingsAdded(macroIndex, raws);
    if (result.limitReached)
        appLogger().warning(limitWarning);
    // When nothing is appended, for example because the list is empty, the state stays untouched
    // and no change is emitted.
    if (result.added == 0)
        return 0;
    appLogger().info("Add macro:" + std::to_string(macroIndex) + " bindings:" + std::to_string(result.added) + " to current:" + std::to_string(count));
    setState(std::move(result.state));
    return result.added;
}

void MacrosEditor::addKeyPress(std::int64_t macroIndex)
{
    const std::size_t count = state().checkedMacro(macroIndex).bindings().size();
    if (!config_.state()) {
        appLogger().warning("Config is null, cannot add macro");
        return;
    }
    // A key press created with zero for both parameters, converted to raw form like any other
    // step.
    const BehaviorPtr keyPress = Behavior::create(BehaviorType::keyPress, 0, 0);
    auto result = state().withBindingsAdded(macroIndex, {behaviorRawFromBehavior(*keyPress)});
    // Unlike addBindings, any zero result is reported with the limit warning, and the state stays
    // unchanged.
    if (result.added == 0) {
        appLogger().warning(limitWarning);
        return;
    }
    appLogger().info("Add macro:" + std::to_string(macroIndex) + " key:" + keyPress->toString() + " to bindings:" + std::to_string(count) + "}");
    setState(std::move(result.state));
}

void MacrosEditor::setDefaultWaitMs(std::int64_t macroIndex, std::int64_t ms)
{
    auto next = state().withDefaultWaitMs(macroIndex, ms);
    appLogger().info("Set macro:" + std::to_string(macroIndex) + " wait time to " + std::to_string(ms) + " ms");
    setState(std::move(next));
}

void MacrosEditor::setDefaultTapMs(std::int64_t macroIndex, std::int64_t ms)
{
    auto next = state().withDefaultTapMs(macroIndex, ms);
    appLogger().info("Set macro:" + std::to_string(macroIndex) + " tap time to " + std::to_string(ms) + " ms");
    setState(std::move(next));
}

} // namespace korvane
