/*
 * Draws the warning and modifier glyphs as vector shapes scaled by the width of the given box.
 * Each glyph is painted inside save and restore, so the caller's painter state is left as it was.
 */
#include "editor/drawing/keycap_glyphs.h"

#include "editor/drawing/keycap_outline.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <numbers>

namespace korvane {

void paintWarningGlyph(QPainter& painter, const QRectF& box, const QColor& colour)
{
    // Every coordinate is a fraction of the box width. The height is not read, so a non-square box
    // gets a glyph sized by its width.
    const double s = box.width();
    const QPointF o = box.topLeft();
    const QPainterPath triangle = roundedPolygonPath(
        {o + QPointF(0.5 * s, 0.04 * s), o + QPointF(1.0 * s, 0.94 * s), o + QPointF(0.0 * s, 0.94 * s)}, 0.12 * s);

    QPainterPath mark;
    mark.addRoundedRect(QRectF(o + QPointF(0.45 * s, 0.34 * s), QSizeF(0.1 * s, 0.34 * s)), 0.05 * s, 0.05 * s);
    mark.addEllipse(o + QPointF(0.5 * s, 0.79 * s), 0.06 * s, 0.06 * s);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The bar and dot are cut out of the filled triangle, so whatever lies beneath shows through
    // them.
    painter.fillPath(triangle.subtracted(mark), colour);
    painter.restore();
}

void paintModifierGlyph(QPainter& painter, const QRectF& box, const QColor& colour)
{
    const QPointF centre = box.center();
    const double r = box.width() * 0.45;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, box.width() * 0.16);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    for (int spoke = 0; spoke < 3; ++spoke) {
        // Three lines through the centre at 90, 150 and 210 degrees give six spokes 60 degrees
        // apart. Each line spans 2r, which is 0.9 of the width.
        const double angle = std::numbers::pi / 2 + spoke * std::numbers::pi / 3;
        const QPointF d(std::cos(angle) * r, std::sin(angle) * r);
        painter.drawLine(centre - d, centre + d);
    }
    painter.restore();
}

} // namespace korvane
