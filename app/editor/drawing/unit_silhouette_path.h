#pragma once

#include "editor/drawing/split_card_side.h"

#include <QPainterPath>
#include <QSizeF>

namespace korvane {

// The outline of one unit inside (0, 0)-(size); the unit status chip also clips with it.
QPainterPath unitSilhouettePath(const QSizeF& size, SplitCardSide side);

} // namespace korvane
