#pragma once

#include <cstdint>
#include <vector>

#include "model/korvane_config.h"

namespace testconfig {

// A complete configuration of the supported products: 8 layers of 108 bindings and 8 macros
// of 1..32 steps, every value distinct enough that a swapped or lost field shows.
inline korvane::KorvaneConfig fullConfig()
{
    using namespace korvane;
    std::vector<LayerMap::Entry> layers;
    for (std::int64_t layer = 0; layer < 8; ++layer) {
        std::vector<BehaviorRaw> raws;
        for (std::int64_t key = 0; key < 108; ++key)
            raws.emplace_back((layer * 7 + key) % 40, 0, layer * 1000 + key, 0xFFFFFFFF - key);
        layers.emplace_back(layer, std::move(raws));
    }
    std::vector<MacroMap::Entry> macros;
    for (std::int64_t macro = 0; macro < 8; ++macro) {
        const std::int64_t steps = macro == 7 ? 32 : macro * 4 + 1;
        std::vector<BehaviorRaw> raws;
        for (std::int64_t step = 0; step < steps; ++step)
            raws.emplace_back(step % 5 + 1, 0, macro * 100 + step, step * 3);
        macros.emplace_back(macro, MacroInfo(MacroConfig(steps, 30 + macro, 15 + macro), std::move(raws)));
    }
    return {FirmwareInfo(2, 0x00010203, 0x00010204), Keymap(LayerMap(std::move(layers)), MacroMap(std::move(macros))),
        DeviceConfig(20000, 900000, false)};
}

} // namespace testconfig
