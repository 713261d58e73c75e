/*
 * Declares KorvaneConfig, a value bundling firmware info, a keymap and a device config behind
 * const getters. Changes go through the with- methods, which each build a new config from the
 * given section and copies of the other two.
 */
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "model/device_config.h"
#include "model/firmware_info.h"
#include "model/keymap.h"

namespace korvane {

// The whole configuration of a keyboard. Default-built it is the empty configuration shown
// before anything is loaded.
class KorvaneConfig {
public:
    KorvaneConfig() = default;
    // Firmware and device config are copied, while the keymap parameter is moved into the member,
    // so a temporary keymap passed in is not copied twice.
    KorvaneConfig(FirmwareInfo firmware, Keymap keymap, DeviceConfig deviceConfig)
        : firmware_(firmware)
        , keymap_(std::move(keymap))
        , deviceConfig_(deviceConfig)
    {
    }

    static KorvaneConfig fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    const FirmwareInfo& firmware() const { return firmware_; }
    const Keymap& keymap() const { return keymap_; }
    const DeviceConfig& deviceConfig() const { return deviceConfig_; }

    KorvaneConfig withFirmware(FirmwareInfo firmware) const { return {firmware, keymap_, deviceConfig_}; }
    KorvaneConfig withKeymap(Keymap keymap) const { return {firmware_, std::move(keymap), deviceConfig_}; }
    KorvaneConfig withDeviceConfig(DeviceConfig deviceConfig) const { return {firmware_, keymap_, deviceConfig}; }

    bool operator==(const KorvaneConfig& other) const
    {
        // The address check short-circuits comparing a config with itself; otherwise all three
        // sections must compare equal.
        return this == &other || (firmware_ == other.firmware_ && keymap_ == other.keymap_ && deviceConfig_ == other.deviceConfig_);
    }
    std::size_t hash() const;
    std::string toString() const;

private:
    FirmwareInfo firmware_;
    Keymap keymap_;
    DeviceConfig deviceConfig_;
};

inline std::ostream& operator<<(std::ostream& out, const KorvaneConfig& value)
{
    return out << value.toString();
}

} // namespace korvane

// This specialisation lets KorvaneConfig serve as a key in unordered containers, forwarding to
// hash().
template <>
struct std::hash<korvane::KorvaneConfig> {
    std::size_t operator()(const korvane::KorvaneConfig& value) const { return value.hash(); }
};
