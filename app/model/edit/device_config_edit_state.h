#pragma once

#include "model/device_config.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace korvane {

// The device-settings editor's state: the settings as loaded and as edited.
class DeviceConfigEditState {
public:
    // Both copies at the factory settings.
    DeviceConfigEditState() = default;
    static DeviceConfigEditState fromBase(const DeviceConfig& config) { return {config, config}; }

    const DeviceConfig& base() const { return base_; }
    const DeviceConfig& edit() const { return edit_; }
    bool isDirty() const { return !(edit_ == base_); }

    // Both limits are inclusive; a time outside them fails (std::invalid_argument) naming it and the limit.
    DeviceConfigEditState withIdleTime(std::int64_t ms) const;
    DeviceConfigEditState withSleepTime(std::int64_t ms) const;
    DeviceConfigEditState withSleepEnabled(bool enabled) const { return {base_, edit_.withSleepEnabled(enabled)}; }
    DeviceConfigEditState discarded() const { return {base_, base_}; }

    bool operator==(const DeviceConfigEditState&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    DeviceConfigEditState(DeviceConfig base, DeviceConfig edit)
        : base_(base)
        , edit_(edit)
    {
    }

    DeviceConfig base_;
    DeviceConfig edit_;
};

inline std::ostream& operator<<(std::ostream& out, const DeviceConfigEditState& state)
{
    return out << state.toString();
}

} // namespace korvane

template <>
struct std::hash<korvane::DeviceConfigEditState> {
    std::size_t operator()(const korvane::DeviceConfigEditState& state) const { return state.hash(); }
};
