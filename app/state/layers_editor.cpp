#include "state/layers_editor.h"

#include "log/app_logger.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"

namespace korvane {

LayersEditor::LayersEditor(ProviderContainer& container)
    : config_(container.read<KorvaneConfigNotifier>())
{
}

void LayersEditor::resetFromConfig()
{
    const auto& config = config_.state();
    if (!config) {
        appLogger().warning("Config is null, initializing with empty state");
        setState(LayersEditState());
        return;
    }
    setState(LayersEditState::fromBase(config->keymap().layerMap()));
}

void LayersEditor::edit(const KeyPosition& position, const Behavior& behavior)
{
    auto next = state().edited(position, behaviorRawFromBehavior(behavior));
    if (!next) {
        appLogger().warning("edit history limit");
        return;
    }
    appLogger().info("Edit, " + position.toString() + ", behavior: " + behavior.toString());
    setState(std::move(*next));
}

void LayersEditor::undo()
{
    auto undo = state().undone();
    if (!undo)
        return;
    appLogger().info("Undo, layer: " + std::to_string(undo->position.layer) + ", index: " +
                     std::to_string(undo->position.index) + ", behavior: " + Behavior::fromRaw(undo->removed)->toString());
    setState(std::move(undo->state));
}

void LayersEditor::discard() { setState(state().discarded()); }

} // namespace korvane
