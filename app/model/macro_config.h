/*
 * An immutable value holding one macro's binding count and its default tap and wait times in
 * milliseconds. It changes only by making with* copies. It supports JSON conversion, its own hash
 * and std::hash.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

// Binding count and default times of one macro.
class MacroConfig {
public:
    // Factory defaults: 30 ms tap and 15 ms wait. They are used both by the default member
    // initializers and as fromJson's fallbacks.
    static constexpr std::int64_t factoryTapMs = 30;
    static constexpr std::int64_t factoryWaitMs = 15;

    MacroConfig() = default;
    // The values are stored exactly as given, with no range check.
    MacroConfig(std::int64_t bindingsCount, std::int64_t defaultTapMs, std::int64_t defaultWaitMs)
        : bindingsCount_(bindingsCount)
        , defaultTapMs_(defaultTapMs)
        , defaultWaitMs_(defaultWaitMs)
    {
    }

    static MacroConfig fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    std::int64_t bindingsCount() const { return bindingsCount_; }
    std::int64_t defaultTapMs() const { return defaultTapMs_; }
    std::int64_t defaultWaitMs() const { return defaultWaitMs_; }

    // Each with* returns a copy that differs in one field and leaves the original unchanged.
    MacroConfig withBindingsCount(std::int64_t v) const { return {v, defaultTapMs_, defaultWaitMs_}; }
    MacroConfig withDefaultTapMs(std::int64_t v) const { return {bindingsCount_, v, defaultWaitMs_}; }
    MacroConfig withDefaultWaitMs(std::int64_t v) const { return {bindingsCount_, defaultTapMs_, v}; }

    bool operator==(const MacroConfig&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t bindingsCount_ = 0;
    std::int64_t defaultTapMs_ = factoryTapMs;
    std::int64_t defaultWaitMs_ = factoryWaitMs;
};

inline std::ostream& operator<<(std::ostream& out, const MacroConfig& value)
{
    return out << value.toString();
}

} // namespace korvane

// Lets std::unordered_map and similar containers hash a MacroConfig through its hash().
template <>
struct std::hash<korvane::MacroConfig> {
    std::size_t operator()(const korvane::MacroConfig& value) const { return value.hash(); }
};
