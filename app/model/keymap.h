#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/behavior_raw.h"
#include "model/macro_info.h"
#include "model/ordered_map.h"

namespace korvane {

// Bindings of each layer in key-index order, keyed by layer number.
using LayerMap = OrderedMap<std::int64_t, std::vector<BehaviorRaw>>;
// Macros keyed by macro number.
using MacroMap = OrderedMap<std::int64_t, MacroInfo>;

// Layers and macros of a configuration. Completeness (8 layers of 108, 8 macros) is the
// verifier's concern, not this record's.
class Keymap {
public:
    // Layer and macro numbers are one byte on the wire, so no written keymap has more entries.
    static constexpr std::size_t maxMapEntries = 256;

    Keymap() = default;
    Keymap(LayerMap layerMap, MacroMap macroMap)
        : layerMap_(std::move(layerMap))
        , macroMap_(std::move(macroMap))
    {
    }

    static Keymap fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    const LayerMap& layerMap() const { return layerMap_; }
    const MacroMap& macroMap() const { return macroMap_; }

    Keymap withLayerMap(LayerMap layerMap) const { return {std::move(layerMap), macroMap_}; }
    Keymap withMacroMap(MacroMap macroMap) const { return {layerMap_, std::move(macroMap)}; }

    bool operator==(const Keymap& other) const
    {
        return this == &other || (layerMap_ == other.layerMap_ && macroMap_ == other.macroMap_);
    }
    std::size_t hash() const;
    std::string toString() const;

private:
    LayerMap layerMap_;
    MacroMap macroMap_;
};

inline std::ostream& operator<<(std::ostream& out, const Keymap& value)
{
    return out << value.toString();
}

} // namespace korvane

// A layer's bindings, so that LayerMap can hash its values.
template <>
struct std::hash<std::vector<korvane::BehaviorRaw>> {
    std::size_t operator()(const std::vector<korvane::BehaviorRaw>& value) const { return korvane::hashList(value); }
};

template <>
struct std::hash<korvane::Keymap> {
    std::size_t operator()(const korvane::Keymap& value) const { return value.hash(); }
};
