/*
 * Builds the outline of one keyboard unit inside a box. A left or right unit has three rounded
 * outer corners and a notched inner edge; a standalone unit is a rounded rectangle with corners of
 * outerRadius.
 */
#include "editor/drawing/unit_silhouette_path.h"

namespace korvane {

namespace {

constexpr double outerRadius = 5;
constexpr double innerCut = 3.5;
constexpr double setBack = 10;

// Quarter arc of radius 5 turning clockwise on screen, centred at `centre`, starting at `startDegrees`
// (Qt's counter-clockwise angles).
void clockwiseCorner(QPainterPath& path, QPointF centre, double startDegrees)
{
    path.arcTo(QRectF(centre.x() - outerRadius, centre.y() - outerRadius, 2 * outerRadius, 2 * outerRadius),
        startDegrees, -90);
}

QPainterPath leftUnit(double w, double h)
{
    // The inner edge runs straight down to a, then slants outwards to b: with h = 50 it turns at
    // 22 and reaches the full width at 39.
    const double a = 0.44 * h;
    const double b = 0.78 * h;
    QPainterPath path;
    path.moveTo(outerRadius, 0);
    path.lineTo(w - setBack - innerCut, 0);
    // The inner top corner is a quadratic curve innerCut deep, sitting setBack in from the right
    // edge.
    path.quadTo(w - setBack, 0, w - setBack, innerCut);
    path.lineTo(w - setBack, a);
    path.lineTo(w, b);
    path.lineTo(w, h - innerCut);
    path.quadTo(w, h, w - innerCut, h);
    path.lineTo(outerRadius, h);
    // Bottom-left corner: from (5, h), round the centre (5, h - 5), to (0, h - 5).
    clockwiseCorner(path, {outerRadius, h - outerRadius}, 270);
    path.lineTo(0, outerRadius);
    clockwiseCorner(path, {outerRadius, outerRadius}, 180);
    path.closeSubpath();
    return path;
}

QPainterPath rightUnit(double w, double h)
{
    const double a = 0.44 * h;
    const double b = 0.78 * h;
    QPainterPath path;
    path.moveTo(outerRadius, 0);
    path.lineTo(w - outerRadius, 0);
    // Top-right corner: from the top at 90 degrees, clockwise to (w, 5).
    clockwiseCorner(path, {w - outerRadius, outerRadius}, 90);
    path.lineTo(w, h - outerRadius);
    clockwiseCorner(path, {w - outerRadius, h - outerRadius}, 0);
    path.lineTo(setBack + innerCut, h);
    path.quadTo(setBack, h, setBack, h - innerCut);
    path.lineTo(setBack, b);
    // The notch sits on the left edge here, slanting from (setBack, b) back to (0, a).
    path.lineTo(0, a);
    path.lineTo(0, outerRadius);
    clockwiseCorner(path, {outerRadius, outerRadius}, 180);
    path.closeSubpath();
    return path;
}

} // namespace

QPainterPath unitSilhouettePath(const QSizeF& size, SplitCardSide side)
{
    const double w = size.width();
    const double h = size.height();
    switch (side) {
    case SplitCardSide::left:
        return leftUnit(w, h);
    case SplitCardSide::right:
        return rightUnit(w, h);
    case SplitCardSide::standalone:
        break;
    }
    QPainterPath path;
    // Standalone, or any side the switch does not return for.
    path.addRoundedRect(QRectF(0, 0, w, h), outerRadius, outerRadius);
    return path;
}

} // namespace korvane
