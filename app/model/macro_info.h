#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/behavior_raw.h"
#include "model/macro_config.h"

namespace korvane {

// One macro: its settings and its steps in order. Default-built it is the empty macro.
class MacroInfo {
public:
    MacroInfo() = default;
    MacroInfo(MacroConfig config, std::vector<BehaviorRaw> bindings)
        : config_(config)
        , bindings_(std::move(bindings))
    {
    }

    static MacroInfo fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    const MacroConfig& config() const { return config_; }
    const std::vector<BehaviorRaw>& bindings() const { return bindings_; }

    MacroInfo withConfig(MacroConfig config) const { return {config, bindings_}; }
    MacroInfo withBindings(std::vector<BehaviorRaw> bindings) const { return {config_, std::move(bindings)}; }

    bool operator==(const MacroInfo& other) const
    {
        return this == &other || (config_ == other.config_ && bindings_ == other.bindings_);
    }
    std::size_t hash() const;
    std::string toString() const;

private:
    MacroConfig config_;
    std::vector<BehaviorRaw> bindings_;
};

inline std::ostream& operator<<(std::ostream& out, const MacroInfo& value)
{
    return out << value.toString();
}

// Reads an array whose every element is a BehaviorRaw object; what names it in messages.
std::vector<BehaviorRaw> behaviorRawsFromJson(const nlohmann::ordered_json& array, const std::string& what);
nlohmann::ordered_json behaviorRawsToJson(const std::vector<BehaviorRaw>& raws);

} // namespace korvane

template <>
struct std::hash<korvane::MacroInfo> {
    std::size_t operator()(const korvane::MacroInfo& value) const { return value.hash(); }
};
