/*
 * Flattens the layers editor into one keymap to write. Each layer of the edit map yields one
 * binding per key slot, and the edited macros are attached as they are.
 */
#include "model/edit/keymap_merge.h"

#include "log/app_logger.h"

namespace korvane {

Keymap mergeKeymap(const LayersEditState& layers, const MacrosEditState& macros)
{
    std::vector<LayerMap::Entry> layerEntries;
    layerEntries.reserve(layers.editMap().size());
    for (const auto& layer : layers.editMap()) {
        const auto* base = layers.base().find(layer.layer);
        // A layer missing from the base is logged once. Its edited keys still use their stacks,
        // and the rest get default bindings without further logging.
        if (!base)
            appLogger().warning(noLayerMessage(layer.layer));
        std::vector<BehaviorRaw> bindings;
        bindings.reserve(layer.stacks->size());
        for (std::size_t index = 0; index < layer.stacks->size(); ++index) {
            const auto& stack = (*layer.stacks)[index];
            if (stack && !stack->empty())
                bindings.push_back(stack->back());
            else if (base && index < base->size())
                bindings.push_back((*base)[index]);
            else {
                if (base)
                    appLogger().warning(indexOutOfRangeMessage(static_cast<std::int64_t>(index)));
                // A default-constructed binding is used when a key has neither an edit nor a
                // loaded value.
                bindings.emplace_back();
            }
        }
        layerEntries.emplace_back(layer.layer, std::move(bindings));
    }
    return Keymap(LayerMap(std::move(layerEntries)), macros.edit());
}

} // namespace korvane
