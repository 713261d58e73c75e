/*
 * Reads and writes MacroConfig as a JSON object with the keys bindingsCount, defaultTapMs and
 * defaultWaitMs, and gives it hash and string forms.
 */
#include "model/macro_config.h"

#include <nlohmann/json.hpp>

#include "model/hash_combine.h"
#include "model/json_fields.h"

namespace korvane {

MacroConfig MacroConfig::fromJson(const nlohmann::ordered_json& json)
{
    using namespace json_fields;
    requireObject(json, "MacroConfig");
    // The fallbacks passed to readInt are 0, factoryTapMs and factoryWaitMs. These are the same
    // values a default-built MacroConfig holds.
    return {readInt(json, "bindingsCount", 0), readInt(json, "defaultTapMs", factoryTapMs),
        readInt(json, "defaultWaitMs", factoryWaitMs)};
}

nlohmann::ordered_json MacroConfig::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // Keys are written in constructor order, and ordered_json keeps that order in the output.
    json["bindingsCount"] = bindingsCount_;
    json["defaultTapMs"] = defaultTapMs_;
    json["defaultWaitMs"] = defaultWaitMs_;
    return json;
}

std::size_t MacroConfig::hash() const
{
    std::size_t seed = hashSeed("MacroConfig");
    hashField(seed, bindingsCount_);
    hashField(seed, defaultTapMs_);
    hashField(seed, defaultWaitMs_);
    return seed;
}

std::string MacroConfig::toString() const
{
    return "MacroConfig(bindingsCount: " + std::to_string(bindingsCount_) + ", defaultTapMs: " + std::to_string(defaultTapMs_) + ", defaultWaitMs: " + std::to_string(defaultWaitMs_) + ")";
}

} // namespace korvane
