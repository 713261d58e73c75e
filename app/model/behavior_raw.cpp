/*
 * Implements BehaviorRaw's JSON round trip, hashing and text form over its four integer fields.
 */
#include "model/behavior_raw.h"

#include <nlohmann/json.hpp>

#include "model/hash_combine.h"
#include "model/json_fields.h"

namespace korvane {

BehaviorRaw BehaviorRaw::fromJson(const nlohmann::ordered_json& json)
{
    using namespace json_fields;
    requireObject(json, "BehaviorRaw");
    // The fields are read in declaration order, with 0 passed to readInt as each one's fallback.
    return {readInt(json, "id", 0), readInt(json, "reserved", 0), readInt(json, "parameter1", 0),
        readInt(json, "parameter2", 0)};
}

nlohmann::ordered_json BehaviorRaw::toJson() const
{
    // Starts from an explicit object, so the keys keep this insertion order in the ordered json.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["id"] = id_;
    json["reserved"] = reserved_;
    json["parameter1"] = parameter1_;
    json["parameter2"] = parameter2_;
    return json;
}

std::size_t BehaviorRaw::hash() const
{
    // Seeded with the class name, then all four fields in order, so equal values give equal
    // hashes, as operator== requires.
    std::size_t seed = hashSeed("BehaviorRaw");
    hashField(seed, id_);
    hashField(seed, reserved_);
    hashField(seed, parameter1_);
    hashField(seed, parameter2_);
    return seed;
}

std::string BehaviorRaw::toString() const
{
    return "BehaviorRaw(id: " + std::to_string(id_) + ", reserved: " + std::to_string(reserved_) + ", parameter1: " + std::to_string(parameter1_) + ", parameter2: " + std::to_string(parameter2_) + ")";
}

} // namespace korvane
