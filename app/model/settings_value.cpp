/*
 * Hashes and prints a millisecond range, and holds the shared instances for idle and sleep times.
 */
#include "model/settings_value.h"

#include "model/hash_combine.h"

namespace korvane {

std::size_t SettingsValue::hash() const
{
    std::size_t seed = hashSeed("SettingsValue");
    hashField(seed, defaultValue_);
    hashField(seed, min_);
    hashField(seed, max_);
    return seed;
}

std::string SettingsValue::toString() const
{
    return "SettingsValue(defaultValue: " + std::to_string(defaultValue_) + ", min: " + std::to_string(min_) + ", max: " + std::to_string(max_) + ")";
}

const SettingsValue& idleTimeSetting()
{
    // Default 10 s, allowed from 5 s to 60 s.
    static const SettingsValue instance(10000, 5000, 60000);
    return instance;
}

const SettingsValue& sleepTimeSetting()
{
    // Default 10 minutes, allowed from 5 minutes to 2 hours.
    static const SettingsValue instance(600000, 300000, 120 * 60000);
    return instance;
}

} // namespace korvane
