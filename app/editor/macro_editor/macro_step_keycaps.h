#pragma once

#include "editor/drawing/keycap_options.h"
#include "editor/drawing/keycap_style.h"
#include "model/behavior/behavior_type.h"

#include <QColor>
#include <QSize>

namespace korvane {

// The macro-only step types (tap, press, release, times, pause) get a wide cap; the rest a square one.
bool isWideMacroStep(BehaviorType type);

inline const QColor macroStepColour{0x09, 0x09, 0x09};

// The cap of a step in the macro editor: opaque, or at half opacity while the pointer is over it.
// Shared styles, so a hover only swaps pointers.
const KeycapStylePtr& macroStepKeycapStyle(bool wide, bool hovered);
KeycapOptions macroStepKeycapOptions(bool wide);
// 50 x 50 or 360 x 35.
QSize macroStepKeycapSize(bool wide);

// The caps of the string-to-key-press list: square, opaque, without a border.
const KeycapStylePtr& stringKeyPressKeycapStyle();

} // namespace korvane
