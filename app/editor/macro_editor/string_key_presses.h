#pragma once

#include "model/behavior/behavior.h"

#include <QString>

#include <vector>

namespace korvane {

class AsciiCodeMap;

// One key press per UTF-16 code unit that the character map knows, in order; the others are dropped.
std::vector<BehaviorPtr> keyPressesOfText(const QString& text, const AsciiCodeMap& characters);

// The first `maxLength` code units, one fewer where the cut would split a surrogate pair.
QString cutToLength(const QString& text, int maxLength);

} // namespace korvane
