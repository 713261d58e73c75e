/*
 * Strokes the outline for the painter's side in its colour, with no fill, and restores the
 * painter's state afterwards.
 */
#include "editor/drawing/unit_silhouette_painter.h"

#include "editor/drawing/unit_silhouette_path.h"

#include <QPainter>
#include <QPen>

namespace korvane {

void UnitSilhouettePainter::paint(QPainter& painter, const QSizeF& size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, strokeWidth));
    painter.drawPath(unitSilhouettePath(size, side));
    painter.restore();
}

} // namespace korvane
