#pragma once

#include "model/behavior/behavior.h"

class QMimeData;

namespace korvane {

// A dragged picker key: the behavior's raw form as compact JSON, under a type only we write.
inline constexpr const char* behaviorMimeType = "application/x-korvane-behavior-raw";

QMimeData* newBehaviorMimeData(const Behavior& behavior);

// The behavior a drag carries; null for anything else (other types, unreadable or unknown data).
BehaviorPtr behaviorFromMimeData(const QMimeData* data);

} // namespace korvane
