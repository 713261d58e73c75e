#pragma once

#include "editor/drawing/split_card_side.h"

#include <QColor>
#include <QSizeF>

class QPainter;

namespace korvane {

// Strokes the outline of one unit for the unit status chips.
struct UnitSilhouettePainter {
    static constexpr double strokeWidth = 1.6;

    SplitCardSide side = SplitCardSide::standalone;
    QColor colour;
    double radius = 5; // kept with the painter; the outline has its own fixed corners

    void paint(QPainter& painter, const QSizeF& size) const;
    bool shouldRepaint(const UnitSilhouettePainter& previous) const
    {
        return side != previous.side || colour != previous.colour;
    }
};

} // namespace korvane
