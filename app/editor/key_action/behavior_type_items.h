#pragma once

#include "editor/key_action/filter.h"
#include "model/behavior/behavior_type.h"

#include <vector>

namespace korvane {

class KorvaneSpec;

// The types the selector offers: the spec's list for the filter without `undefined`, sorted by
// display name in UTF-16 code-unit order ("ToLayer" before "ToggleLayer").
std::vector<BehaviorType> behaviorTypeItems(const KorvaneSpec& spec, Filter filter);

} // namespace korvane
