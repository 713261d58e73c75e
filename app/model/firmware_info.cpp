/*
 * Converts the product code and the two firmware versions to and from a JSON object, and gives
 * them a hash and a text form. toJson writes the same three keys fromJson reads, in that order.
 */
#include "model/firmware_info.h"

#include <nlohmann/json.hpp>

#include "model/hash_combine.h"
#include "model/json_fields.h"

namespace korvane {

FirmwareInfo FirmwareInfo::fromJson(const nlohmann::ordered_json& json)
{
    using namespace json_fields;
    requireObject(json, "FirmwareInfo");
    // Each reader gets the matching in-class default as its third argument.
    return {readInt(json, "productCode", unknownProductCode), readInt(json, "appVersionLeft", absentVersion),
        readInt(json, "appVersionRight", absentVersion)};
}

nlohmann::ordered_json FirmwareInfo::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["productCode"] = productCode_;
    json["appVersionLeft"] = appVersionLeft_;
    json["appVersionRight"] = appVersionRight_;
    return json;
}

std::size_t FirmwareInfo::hash() const
{
    std::size_t seed = hashSeed("FirmwareInfo");
    hashField(seed, productCode_);
    hashField(seed, appVersionLeft_);
    hashField(seed, appVersionRight_);
    return seed;
}

std::string FirmwareInfo::toString() const
{
    // The versions print as plain decimal numbers, including the default.
    return "FirmwareInfo(productCode: " + std::to_string(productCode_) + ", appVersionLeft: " + std::to_string(appVersionLeft_) + ", appVersionRight: " + std::to_string(appVersionRight_) + ")";
}

} // namespace korvane
