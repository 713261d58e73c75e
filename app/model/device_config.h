/*
 * Immutable value type for the keyboard's idle time, sleep time and sleep switch. The with methods
 * return a changed copy through the three-argument constructor and leave the original as it was.
 * Equality, hash(), the std::hash specialization and stream output all cover the same three
 * fields, so equal configs hash alike.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

// Idle and sleep settings of the keyboard; times in milliseconds.
class DeviceConfig {
public:
    static constexpr std::int64_t factoryIdleTime = 10000;
    static constexpr std::int64_t factorySleepTime = 600000;

    DeviceConfig() = default;
    DeviceConfig(std::int64_t idleTime, std::int64_t sleepTime, bool sleepEnabled)
        : idleTime_(idleTime)
        , sleepTime_(sleepTime)
        , sleepEnabled_(sleepEnabled)
    {
    }

    static DeviceConfig fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    std::int64_t idleTime() const { return idleTime_; }
    std::int64_t sleepTime() const { return sleepTime_; }
    bool sleepEnabled() const { return sleepEnabled_; }

    DeviceConfig withIdleTime(std::int64_t v) const { return {v, sleepTime_, sleepEnabled_}; }
    DeviceConfig withSleepTime(std::int64_t v) const { return {idleTime_, v, sleepEnabled_}; }
    DeviceConfig withSleepEnabled(bool v) const { return {idleTime_, sleepTime_, v}; }

    bool operator==(const DeviceConfig&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    // These defaults match the factory constants, so DeviceConfig() equals DeviceConfig(10000,
    // 600000, true).
    std::int64_t idleTime_ = factoryIdleTime;
    std::int64_t sleepTime_ = factorySleepTime;
    bool sleepEnabled_ = true;
};

inline std::ostream& operator<<(std::ostream& out, const DeviceConfig& value)
{
    return out << value.toString();
}

} // namespace korvane

// Lets DeviceConfig key unordered containers by forwarding to hash().
template <>
struct std::hash<korvane::DeviceConfig> {
    std::size_t operator()(const korvane::DeviceConfig& value) const { return value.hash(); }
};
