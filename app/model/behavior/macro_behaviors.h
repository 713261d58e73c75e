#pragma once

#include "model/behavior/number_behaviors.h"

namespace korvane {

// Runs one of the keyboard's macros.
using MacroBehavior = NumberBehavior<BehaviorType::macro, Number::macroIndex, "Macro:", "MACRO">;
// Macro steps: how long the following taps hold their key, and the pause between the following steps.
using MacroTapTimeBehavior = NumberBehavior<BehaviorType::macroTapTime, Number::ms, "macro_tap_time:", "macro_tap_time">;
using MacroWaitTimeBehavior = NumberBehavior<BehaviorType::macroWaitTime, Number::ms, "macro_wait_time:", "macro_wait_time">;

} // namespace korvane
