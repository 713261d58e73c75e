/*
 * Checks a configuration against its keyboard model. The model is found by the firmware's product
 * code, the model's spec checks the keymap, and idle and sleep times are checked against their
 * settings' ranges. In strict mode a device-setting fault throws deviceConfigError; otherwise the
 * fault is logged as a warning.
 */
#include "model/profile/config_verification.h"

#include "log/app_logger.h"
#include "model/device_config.h"
#include "model/keyboard_error.h"
#include "model/korvane_config.h"
#include "model/settings_value.h"

#include <string>

namespace korvane {

const KeyboardModel& keyboardModelOf(const KorvaneConfig& config)
{
    return findKeyboardModel(config.firmware().productCode());
}

void verify(const KorvaneConfig& config, bool strict)
{
    // findKeyboardModel throws for an unknown code before anything is checked. The keymap is
    // checked before the device settings.
    const KorvaneSpec& spec = keyboardModelOf(config).profile.spec();
    spec.verifyKeymap(config.keymap(), strict);
    verify(config.deviceConfig(), strict);
}

void verify(const DeviceConfig& deviceConfig, bool strict)
{
    // In strict mode the throw stops at the first fault. Otherwise report logs the fault and
    // returns, so every check still runs.
    const auto report = [strict](const std::string& message) {
        if (strict) {
            throw KeyboardError(KeyboardErrorType::deviceConfigError, message);
        }
        appLogger().warning(message);
    };
    // Both bounds are inclusive, so a value equal to min or max passes. With a min of 1, a value
    // of 0 reports "idle time(0) is less than 1".
    const auto check = [&](const char* name, std::int64_t value, const SettingsValue& range) {
        if (value < range.min()) {
            report(std::string(name) + "(" + std::to_string(value) + ") is less than " + std::to_string(range.min()));
        }
        if (value > range.max()) {
            report(std::string(name) + "(" + std::to_string(value) + ") is greater than " + std::to_string(range.max()));
        }
    };
    check("idle time", deviceConfig.idleTime(), idleTimeSetting());
    check("sleep time", deviceConfig.sleepTime(), sleepTimeSetting());
    // This is logged once both checks finish, including in non-strict mode after warnings.
    appLogger().debug("DeviceConfig has verified.");
}

} // namespace korvane
