/*
 * Implements the flat keycap style. paintBackground fills the rounded outline with the cap colour,
 * and paintOutline draws the border inside it. backgroundKey names everything that changes that
 * picture, so KeycapBox can share one cached picture between caps of the same look.
 */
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
    // The brush is set here because paintOutline fills with whatever brush the painter holds. save
    // and restore hand the painter back unchanged.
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
    // The pen is centred on the outline and twice the border width, and the clip removes its outer
    // half. Example: width 1 gives a 2-pixel pen, of which 1 pixel shows inside.
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(border_.colour, 2 * border_.width));
    painter.drawPath(outline);
    painter.restore();
}

QString KeycapStyle::backgroundKey(const QSizeF& box) const
{
    // Colours go in as hexadecimal ARGB. The shape's size and points are added only for a polygon,
    // because a rectangle is fully given by the box size.
    QString key = QStringLiteral("keycap:%1:%2:%3x%4:%5:%6:%7")
                      .arg(shaded() ? 's' : 'f')
                      .arg(colour_.rgba(), 0, 16)
                      .arg(box.width())
                      .arg(box.height())
                      .arg(radius_)
                      .arg(border_.colour.rgba(), 0, 16)
                      .arg(border_.width);
    if (shape_.polygon) {
        key += QStringLiteral(":p%1x%2").arg(shape_.width).arg(shape_.height);
        for (const LayoutPoint& point : *shape_.polygon) {
            key += QStringLiteral(",%1,%2").arg(point.x).arg(point.y);
        }
    }
    return key;
}

KeycapStyle KeycapStyle::copyWithColour(const QColor& colour) const
{
    // Builds a plain KeycapStyle, so shaded() is false on the copy whatever the source style is.
    return KeycapStyle(colour, shape_, radius_, border_);
}

} // namespace korvane
