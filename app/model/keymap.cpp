/*
 * Converts a Keymap to and from a JSON object whose "layerMap" and "macroMap" members are keyed by
 * number strings, and gives it a hash and a text form. Both maps are read through readMap, which
 * keeps the JSON member order in the resulting OrderedMap.
 */
#include "model/keymap.h"

#include <nlohmann/json.hpp>

#include "model/hash_combine.h"
#include "model/json_fields.h"
#include "model/json_read_error.h"
#include "model/string_form.h"

namespace korvane {

namespace {

// A missing member yields an empty map. More than maxMapEntries members throws JsonLimitError
// before any entry is read. Each key goes through parseMapKey and each value through readValue,
// which also gets the key text for error paths.
template <typename V, typename ReadValue>
OrderedMap<std::int64_t, V> readMap(const nlohmann::ordered_json& json, const char* key, ReadValue readValue)
{
    const auto* object = json_fields::readOptionalObject(json, key);
    if (!object)
        return {};
    if (object->size() > Keymap::maxMapEntries)
        throw JsonLimitError(std::string("\"") + key + "\": " + std::to_string(object->size()) + " entries, more than " + std::to_string(Keymap::maxMapEntries));
    std::vector<std::pair<std::int64_t, V>> entries;
    entries.reserve(object->size());
    for (const auto& [text, value] : object->items())
        entries.emplace_back(json_fields::parseMapKey(text, key), readValue(value, text));
    return OrderedMap<std::int64_t, V>(std::move(entries));
}

} // namespace

Keymap Keymap::fromJson(const nlohmann::ordered_json& json)
{
    json_fields::requireObject(json, "Keymap");
    // Errors inside a layer name their path, such as "layerMap.3".
    auto layers = readMap<std::vector<BehaviorRaw>>(json, "layerMap", [](const auto& value, const std::string& key) {
        return behaviorRawsFromJson(value, "layerMap." + key);
    });
    auto macros = readMap<MacroInfo>(json, "macroMap", [](const auto& value, const std::string& key) {
        json_fields::requireObject(value, "macroMap." + key);
        return MacroInfo::fromJson(value);
    });
    return {std::move(layers), std::move(macros)};
}

nlohmann::ordered_json Keymap::toJson() const
{
    nlohmann::ordered_json layers = nlohmann::ordered_json::object();
    // Keys are written with std::to_string, so layer 3 becomes "3"; members follow the map's own
    // order.
    for (const auto& [layer, raws] : layerMap_)
        layers[std::to_string(layer)] = behaviorRawsToJson(raws);
    nlohmann::ordered_json macros = nlohmann::ordered_json::object();
    for (const auto& [macro, info] : macroMap_)
        macros[std::to_string(macro)] = info.toJson();
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["layerMap"] = std::move(layers);
    json["macroMap"] = std::move(macros);
    return json;
}

std::size_t Keymap::hash() const
{
    std::size_t seed = hashSeed("Keymap");
    hashCombine(seed, layerMap_.hash());
    hashCombine(seed, macroMap_.hash());
    return seed;
}

std::string Keymap::toString() const
{
    return "Keymap(layerMap: " + mapString(layerMap_, [](const auto& raws) { return listString(raws); }) + ", macroMap: " + mapString(macroMap_, [](const auto& info) { return info.toString(); }) + ")";
}

} // namespace korvane
