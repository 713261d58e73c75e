/*
 * Reads and writes a KorvaneConfig as an ordered JSON object with three sections (firmware, keymap
 * and deviceConfig), and hashes and prints it section by section.
 */
#include "model/korvane_config.h"

#include <nlohmann/json.hpp>

#include "model/hash_combine.h"
#include "model/json_fields.h"

namespace korvane {

KorvaneConfig KorvaneConfig::fromJson(const nlohmann::ordered_json& json)
{
    using namespace json_fields;
    requireObject(json, "KorvaneConfig");
    // Any section may be missing, and a missing one falls back to its default-built value, so an
    // empty JSON object reads as the default configuration.
    const auto* firmware = readOptionalObject(json, "firmware");
    const auto* keymap = readOptionalObject(json, "keymap");
    const auto* deviceConfig = readOptionalObject(json, "deviceConfig");
    return {firmware ? FirmwareInfo::fromJson(*firmware) : FirmwareInfo(),
        keymap ? Keymap::fromJson(*keymap) : Keymap(),
        deviceConfig ? DeviceConfig::fromJson(*deviceConfig) : DeviceConfig()};
}

nlohmann::ordered_json KorvaneConfig::toJson() const
{
    // All three sections are written every time, in the order fromJson reads them; ordered_json
    // keeps that key order in the output.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["firmware"] = firmware_.toJson();
    json["keymap"] = keymap_.toJson();
    json["deviceConfig"] = deviceConfig_.toJson();
    return json;
}

std::size_t KorvaneConfig::hash() const
{
    std::size_t seed = hashSeed("KorvaneConfig");
    hashField(seed, firmware_);
    hashField(seed, keymap_);
    hashField(seed, deviceConfig_);
    return seed;
}

std::string KorvaneConfig::toString() const
{
    return "KorvaneConfig(firmware: " + firmware_.toString() + ", keymap: " + keymap_.toString() + ", deviceConfig: " + deviceConfig_.toString() + ")";
}

} // namespace korvane
