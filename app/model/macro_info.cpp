/*
 * Converts MacroInfo to and from a JSON object holding a "config" object and a "bindings" array of
 * BehaviorRaw objects, and gives it hash and string forms. The two free helpers handle the array
 * part and are also declared in the header.
 */
#include "model/macro_info.h"

#include <nlohmann/json.hpp>

#include "model/hash_combine.h"
#include "model/json_fields.h"
#include "model/json_read_error.h"
#include "model/string_form.h"

namespace korvane {

std::vector<BehaviorRaw> behaviorRawsFromJson(const nlohmann::ordered_json& array, const std::string& what)
{
    // A non-array fails before any element is read. The message names what and the JSON type
    // actually found.
    if (!array.is_array())
        throw JsonTypeMismatchError("\"" + what + "\": expected an array, found " + json_fields::typeName(array));
    std::vector<BehaviorRaw> raws;
    raws.reserve(array.size());
    for (const auto& element : array) {
        // Every element must be an object. The message label is what plus " element", for example
        // "bindings element".
        json_fields::requireObject(element, what + " element");
        raws.push_back(BehaviorRaw::fromJson(element));
    }
    return raws;
}

nlohmann::ordered_json behaviorRawsToJson(const std::vector<BehaviorRaw>& raws)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& raw : raws)
        array.push_back(raw.toJson());
    return array;
}

MacroInfo MacroInfo::fromJson(const nlohmann::ordered_json& json)
{
    using namespace json_fields;
    requireObject(json, "MacroInfo");
    // The config is read before the bindings, so a bad config is reported even when the bindings
    // are bad too.
    MacroConfig config = MacroConfig::fromJson(readRequiredObject(json, "config"));
    return {config, behaviorRawsFromJson(readRequiredArray(json, "bindings"), "bindings")};
}

nlohmann::ordered_json MacroInfo::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["config"] = config_.toJson();
    json["bindings"] = behaviorRawsToJson(bindings_);
    return json;
}

std::size_t MacroInfo::hash() const
{
    std::size_t seed = hashSeed("MacroInfo");
    hashField(seed, config_);
    // After the config, the bindings are folded in as one combined list hash.
    hashCombine(seed, hashList(bindings_));
    return seed;
}

std::string MacroInfo::toString() const
{
    return "MacroInfo(config: " + config_.toString() + ", bindings: " + listString(bindings_) + ")";
}

} // namespace korvane
