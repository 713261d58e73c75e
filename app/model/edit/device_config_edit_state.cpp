/*
 * Implements the range-checked time setters of the device settings editor, plus its hash and text
 * form. A setter validates the new time first and only then builds a state that keeps the loaded
 * base and changes the edited copy alone.
 */
#include "model/edit/device_config_edit_state.h"

#include "model/hash_combine.h"
#include "model/settings_value.h"

#include <stdexcept>

namespace korvane {

namespace {

// Throws before anything is built. The minimum is tested first, so idle time 5 against a minimum
// of 100 gives the message "idle time(5) is less than 100".
void checkTime(const char* what, std::int64_t ms, const SettingsValue& setting)
{
    const std::string prefix = std::string(what) + "(" + std::to_string(ms) + ") is ";
    if (ms < setting.min())
        throw std::invalid_argument(prefix + "less than " + std::to_string(setting.min()));
    if (ms > setting.max())
        throw std::invalid_argument(prefix + "greater than " + std::to_string(setting.max()));
}

} // namespace

DeviceConfigEditState DeviceConfigEditState::withIdleTime(std::int64_t ms) const
{
    checkTime("idle time", ms, idleTimeSetting());
    return {base_, edit_.withIdleTime(ms)};
}

DeviceConfigEditState DeviceConfigEditState::withSleepTime(std::int64_t ms) const
{
    checkTime("sleep time", ms, sleepTimeSetting());
    return {base_, edit_.withSleepTime(ms)};
}

std::size_t DeviceConfigEditState::hash() const
{
    std::size_t seed = hashSeed("DeviceConfigEditState");
    hashCombine(seed, base_.hash());
    hashCombine(seed, edit_.hash());
    return seed;
}

std::string DeviceConfigEditState::toString() const
{
    return "DeviceConfigEditState(base: " + base_.toString() + ", edit: " + edit_.toString() + ")";
}

} // namespace korvane
