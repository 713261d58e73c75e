#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "model/korvane_config.h"

namespace korvane {

// The envelope of a configuration file: the writer's version and the configuration.
class ConfigFile {
public:
    ConfigFile(std::string toolVersion, KorvaneConfig config);

    // Reads the envelope; the wrong shape raises JsonTypeMismatchError, the configuration's own
    // read failures pass through as they are.
    static ConfigFile fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    const std::string& toolVersion() const { return toolVersion_; }
    const KorvaneConfig& config() const { return config_; }

    bool operator==(const ConfigFile&) const = default;
    std::string toString() const;

private:
    std::string toolVersion_;
    KorvaneConfig config_;
};

} // namespace korvane
