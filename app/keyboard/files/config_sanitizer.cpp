/*
 * Repairs a loaded configuration against the spec of the keyboard model that its firmware's
 * product code names. Each binding of every layer and every macro is decoded in turn. Any binding
 * the model does not support at that place, or whose parameters are in error, becomes a default
 * BehaviorRaw. The two device times are clamped into their setting ranges. The result is compared
 * with the original, so a warning is logged only when something changed.
 */
#include "keyboard/files/config_sanitizer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "log/app_logger.h"
#include "model/behavior/behavior.h"
#include "model/profile/keyboard_model.h"
#include "model/settings_value.h"

namespace korvane {

namespace {

enum class Place { layer,
    macro };

// Both checks look at the binding as read, so one binding may be reported twice.
std::vector<BehaviorRaw> sanitizeBindings(const std::vector<BehaviorRaw>& bindings, const KorvaneSpec& spec,
    Place place, std::int64_t number)
{
    // The log prefix, for example "layer(3), index(" for layer 3; the index and the closing
    // parenthesis are added per binding.
    const std::string where = (place == Place::layer ? "layer(" : "macro(") + std::to_string(number) + "), index(";
    // The input is only read. Replacements go into this copy, so index j means the same binding in
    // both.
    std::vector<BehaviorRaw> copy = bindings;
    for (std::size_t j = 0; j < bindings.size(); ++j) {
        const BehaviorPtr behavior = Behavior::fromRaw(bindings[j]);
        const bool supported = place == Place::layer ? spec.supportsOnLayer(behavior->type()) : spec.supportsOnMacro(behavior->type());
        if (!supported) {
            appLogger().warning("Replace unsupported behavior to UndefinedBehavior, " + where + std::to_string(j) + "): " + behavior->toString());
            copy[j] = BehaviorRaw();
        }
        if (behavior->hasParameterError(spec)) {
            appLogger().warning("Replace behavior with parameter error to UndefinedBehavior, " + where + std::to_string(j) + "): " + behavior->toString());
            copy[j] = BehaviorRaw();
        }
    }
    return copy;
}

std::int64_t clampInto(std::int64_t value, const SettingsValue& setting)
{
    // For example, an idle time of 0 with a minimum of 1 becomes 1. std::clamp needs min() not
    // above max().
    return std::clamp(value, setting.min(), setting.max());
}

} // namespace

KorvaneConfig sanitizeConfig(const KorvaneConfig& config)
{
    const KorvaneSpec& spec = findKeyboardModel(config.firmware().productCode()).profile.spec();
    const Keymap& keymap = config.keymap();

    std::vector<LayerMap::Entry> layers;
    for (const auto& [layer, bindings] : keymap.layerMap())
        layers.emplace_back(layer, sanitizeBindings(bindings, spec, Place::layer, layer));
    std::vector<MacroMap::Entry> macros;
    for (const auto& [macro, info] : keymap.macroMap())
        macros.emplace_back(macro, info.withBindings(sanitizeBindings(info.bindings(), spec, Place::macro, macro)));
    Keymap fixedKeymap(LayerMap(std::move(layers)), MacroMap(std::move(macros)));
    // The whole keymap is compared at once, so one warning covers any number of replaced bindings.
    if (!(fixedKeymap == keymap))
        appLogger().warning("Keymap has fixed.");

    const DeviceConfig& device = config.deviceConfig();
    const DeviceConfig fixedDevice(clampInto(device.idleTime(), idleTimeSetting()),
        clampInto(device.sleepTime(), sleepTimeSetting()), device.sleepEnabled());
    if (!(fixedDevice == device))
        appLogger().warning("DeviceConfig has fixed: " + device.toString() + " -> " + fixedDevice.toString());

    return KorvaneConfig(config.firmware(), std::move(fixedKeymap), fixedDevice);
}

} // namespace korvane
