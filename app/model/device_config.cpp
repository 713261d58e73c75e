/*
 * Converts the idle and sleep settings to and from a JSON object and gives them a hash and a text
 * form. fromJson reads the same three keys that toJson writes, in the same order.
 */
#include "model/device_config.h"

#include <nlohmann/json.hpp>

#include "model/hash_combine.h"
#include "model/json_fields.h"

namespace korvane {

DeviceConfig DeviceConfig::fromJson(const nlohmann::ordered_json& json)
{
    using namespace json_fields;
    requireObject(json, "DeviceConfig");
    // The third argument of each reader is the value the default constructor uses for that field.
    return {readInt(json, "idleTime", factoryIdleTime), readInt(json, "sleepTime", factorySleepTime),
        readBool(json, "sleepEnabled", true)};
}

nlohmann::ordered_json DeviceConfig::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["idleTime"] = idleTime_;
    json["sleepTime"] = sleepTime_;
    json["sleepEnabled"] = sleepEnabled_;
    return json;
}

std::size_t DeviceConfig::hash() const
{
    std::size_t seed = hashSeed("DeviceConfig");
    hashField(seed, idleTime_);
    hashField(seed, sleepTime_);
    hashField(seed, sleepEnabled_);
    return seed;
}

std::string DeviceConfig::toString() const
{
    // Booleans are spelled out here, since std::to_string on a bool would print 1 or 0.
    return "DeviceConfig(idleTime: " + std::to_string(idleTime_) + ", sleepTime: " + std::to_string(sleepTime_) + ", sleepEnabled: " + (sleepEnabled_ ? "true" : "false") + ")";
}

} // namespace korvane
