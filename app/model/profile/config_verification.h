#pragma once

#include "model/profile/keyboard_model.h"

namespace korvane {

class DeviceConfig;
class KorvaneConfig;

// The model of a configuration, by the product code of its firmware.
const KeyboardModel& keyboardModelOf(const KorvaneConfig& config);

// Verifies keymap and device settings against the spec of the configuration's model. An
// unknown product code raises unknownKeyboardModel in both modes.
void verify(const KorvaneConfig& config, bool strict = true);

// Idle and sleep times within their settings' ranges; strict raises deviceConfigError on the
// first fault, otherwise every fault is logged as a warning.
void verify(const DeviceConfig& deviceConfig, bool strict = true);

} // namespace korvane
