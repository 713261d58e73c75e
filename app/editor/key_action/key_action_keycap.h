#pragma once

#include "editor/drawing/keycap.h"
#include "model/keys/key_name_map.h"

namespace korvane {

class KorvaneSpec;

// The look of both keycaps of the key-action dialog: a dark 45 x 45 cap with a thin white
// border, white texts, no tooltip.
const KeycapStylePtr& keyActionKeycapStyle();
KeycapOptions keyActionKeycapOptions();

// The keycap of one behavior as the dialog shows it; `spec` (the loaded model's) may be null.
Keycap* newKeyActionKeycap(const BehaviorPtr& behavior, const KeyNameMap& keys, const KorvaneSpec* spec,
    QWidget* parent);

} // namespace korvane
