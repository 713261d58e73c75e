#include "editor/drawing/keycap_style.h"

#include "editor/drawing/keycap_outline.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace korvane {

KeycapStyle::KeycapStyle(QColor colour, KeycapShape shape, double radius, KeycapBorder border)
    : colour_(colour)
    , shape_(std::move(shape))
    , radius_(radius)
    , border_(border)
{
}

QSizeF KeycapStyle::pixelSize() const
{
    return keycapPixelSize(shape_);
}

void KeycapStyle::paintBackground(QPainter& painter, const QSizeF& box) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour_);
    paintOutline(painter, keycapOutlinePath(shape_, radius_, box));
    painter.restore();
}

void KeycapStyle::paintOutline(QPainter& painter, const QPainterPath& outline) const
{
    painter.setPen(Qt::NoPen);
    painter.drawPath(outline);
    if (!border_.visible()) {
        return;
    }
    // Twice the width, clipped to the outline: only the inner half shows.
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(border_.colour, 2 * border_.width));
    painter.drawPath(outline);
    painter.restore();
}

KeycapStyle KeycapStyle::copyWithColour(const QColor& colour) const
{
    return KeycapStyle(colour, shape_, radius_, border_);
}

} // namespace korvane
