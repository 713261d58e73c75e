/*
 * Applies key edits, undo and discard to the layers state, then tells the per-key listeners which
 * keys to redraw. Every command builds a new LayersEditState and passes it to replace. replace
 * publishes it with setState, which emits `changed`. It then compares the old and new base and
 * each layer's stacks object, and notifies either every key or only the keys whose entries differ.
 */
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
        replace(LayersEditState());
        return;
    }
    replace(LayersEditState::fromBase(config->keymap().layerMap()));
}

void LayersEditor::edit(const KeyPosition& position, const Behavior& behavior)
{
    auto next = state().edited(position, behaviorRawFromBehavior(behavior));
    // An empty result from edited is treated as a full history: the state stays as it was and no
    // listener is called.
    if (!next) {
        appLogger().warning("edit history limit");
        return;
    }
    appLogger().info("Edit, " + position.toString() + ", behavior: " + behavior.toString());
    replace(std::move(*next));
}

void LayersEditor::undo()
{
    auto undo = state().undone();
    if (!undo)
        return;
    appLogger().info("Undo, layer: " + std::to_string(undo->position.layer) + ", index: " + std::to_string(undo->position.index) + ", behavior: " + Behavior::fromRaw(undo->removed)->toString());
    replace(std::move(undo->state));
}

void LayersEditor::discard()
{
    replace(state().discarded());
}

void LayersEditor::replace(LayersEditState next)
{
    // Both are copied before setState, because afterwards state() refers only to the new value.
    const auto previousBase = state().baseRef();
    const auto previousEditMap = state().editMap();
    setState(std::move(next));
    // With a new base or a different number of layers, a layer-by-layer comparison has nothing to
    // match against, so every key listener is woken.
    if (state().baseRef() != previousBase || state().editMap().size() != previousEditMap.size()) {
        keyListeners_.notifyAll();
        return;
    }
    // Same base, same layers: only stacks that are new objects can have changed.
    for (std::size_t l = 0; l < previousEditMap.size(); ++l) {
        const auto& before = previousEditMap[l].stacks;
        const auto& after = state().editMap()[l].stacks;
        if (before == after)
            continue;
        for (std::size_t index = 0; index < after->size(); ++index)
            if ((*before)[index] != (*after)[index])
                keyListeners_.notify({static_cast<int>(previousEditMap[l].layer), static_cast<int>(index)});
    }
}

} // namespace korvane
