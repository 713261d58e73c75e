#pragma once

#include "model/korvane_config.h"

namespace korvane {

// Repairs a configuration read from a file or a preset so that the keyboard can take it:
// bindings the model does not support, or whose parameters are invalid, become undefined,
// and device times are clamped into their ranges; each repair is logged as a warning.
// An unknown product code raises unknownKeyboardModel.
KorvaneConfig sanitizeConfig(const KorvaneConfig& config);

} // namespace korvane
