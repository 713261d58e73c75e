#pragma once

#include "model/behavior_raw.h"
#include "model/edit/key_position.h"
#include "model/keymap.h"

#include <cstdint>
#include <vector>

namespace korvane::edit_fixtures {

inline constexpr int layerCount = 8;
inline constexpr int keyCount = 108;

// A loaded binding that names its own key, so a value in the wrong place shows at once.
inline BehaviorRaw loaded(int layer, int index)
{
    return BehaviorRaw(6, 0, layer * 1000 + index, 0);
}

// An edited value, told apart from every loaded one and from the others by its tag.
inline BehaviorRaw edited(int tag)
{
    return BehaviorRaw(11, 0, tag, 2);
}

inline LayerMap fullLayers(int layers = layerCount, int keys = keyCount)
{
    std::vector<LayerMap::Entry> entries;
    for (int layer = 0; layer < layers; ++layer) {
        std::vector<BehaviorRaw> bindings;
        for (int index = 0; index < keys; ++index)
            bindings.push_back(loaded(layer, index));
        entries.emplace_back(layer, std::move(bindings));
    }
    return LayerMap(std::move(entries));
}

// The base with some keys set to the given values: what a merge must give.
inline LayerMap layersWith(const LayerMap& base, const std::vector<std::pair<KeyPosition, BehaviorRaw>>& changes)
{
    std::vector<LayerMap::Entry> entries(base.begin(), base.end());
    for (const auto& [position, raw] : changes)
        for (auto& entry : entries)
            if (entry.first == position.layer)
                entry.second.at(position.index) = raw;
    return LayerMap(std::move(entries));
}

inline MacroMap macros(const std::vector<std::size_t>& stepCounts)
{
    std::vector<MacroMap::Entry> entries;
    for (std::size_t m = 0; m < stepCounts.size(); ++m) {
        std::vector<BehaviorRaw> steps;
        for (std::size_t s = 0; s < stepCounts[m]; ++s)
            steps.push_back(BehaviorRaw(12, 0, static_cast<std::int64_t>(m * 100 + s), 0)); // momentary layer: converts back unchanged
        const MacroConfig config(static_cast<std::int64_t>(steps.size()), 30, 15);
        entries.emplace_back(static_cast<std::int64_t>(m), MacroInfo(config, std::move(steps)));
    }
    return MacroMap(std::move(entries));
}

} // namespace korvane::edit_fixtures
