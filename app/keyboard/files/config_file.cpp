/*
 * Reads and writes the JSON envelope of a configuration file: a toolVersion string and a config
 * object, whose parsing is left to KorvaneConfig.
 */
#include "keyboard/files/config_file.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "model/json_fields.h"
#include "model/json_read_error.h"

namespace korvane {

ConfigFile::ConfigFile(std::string toolVersion, KorvaneConfig config)
    : toolVersion_(std::move(toolVersion))
    , config_(std::move(config))
{
}

ConfigFile ConfigFile::fromJson(const nlohmann::ordered_json& json)
{
    json_fields::requireObject(json, "ConfigFile");
    auto version = json.find("toolVersion");
    // A missing field and a non-string one raise the same error, which names either "nothing" or
    // the type that was found.
    if (version == json.end() || !version->is_string())
        throw JsonTypeMismatchError("\"toolVersion\": expected a string, found " + (version == json.end() ? std::string("nothing") : json_fields::typeName(*version)));
    const auto& config = json_fields::readRequiredObject(json, "config");
    return ConfigFile(version->get<std::string>(), KorvaneConfig::fromJson(config));
}

nlohmann::ordered_json ConfigFile::toJson() const
{
    // ordered_json keeps insertion order, so toolVersion is always written before config.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["toolVersion"] = toolVersion_;
    json["config"] = config_.toJson();
    return json;
}

std::string ConfigFile::toString() const
{
    return "ConfigFile(toolVersion: " + toolVersion_ + ", config: " + config_.toString() + ")";
}

} // namespace korvane
