#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace korvane {

// Factory value and allowed range of a device-setting time, in milliseconds. No JSON form.
class SettingsValue {
public:
    SettingsValue(std::int64_t defaultValue, std::int64_t min, std::int64_t max)
        : defaultValue_(defaultValue)
        , min_(min)
        , max_(max)
    {
    }

    std::int64_t defaultValue() const { return defaultValue_; }
    std::int64_t min() const { return min_; }
    std::int64_t max() const { return max_; }

    bool operator==(const SettingsValue&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    std::int64_t defaultValue_;
    std::int64_t min_;
    std::int64_t max_;
};

inline std::ostream& operator<<(std::ostream& out, const SettingsValue& value)
{
    return out << value.toString();
}

// For DeviceConfig::idleTime and DeviceConfig::sleepTime; created on first use.
const SettingsValue& idleTimeSetting();
const SettingsValue& sleepTimeSetting();

} // namespace korvane

template <>
struct std::hash<korvane::SettingsValue> {
    std::size_t operator()(const korvane::SettingsValue& value) const { return value.hash(); }
};
