/*
 * Derives darker shades of a cap colour from its luminance and paints a shaded cap as two gradient
 * fills of the same outline. The first is the full-size rim; the second is the face, scaled about
 * the centre and painted over it.
 */
#include "editor/drawing/shaded_keycap_style.h"

#include "editor/drawing/keycap_outline.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace korvane {

double keycapLuminance(const QColor& colour)
{
    // The weights sum to 1, so white gives 1 and black gives 0.
    return 0.21 * colour.redF() + 0.72 * colour.greenF() + 0.07 * colour.blueF();
}

KeycapShadeAmounts keycapShadeAmounts(const QColor& colour)
{
    const double l = keycapLuminance(colour);
    // The face darkens by at most 0.1 and the rim by 0.1 to 0.3. Luminance 0.5 gives face 0.1 and
    // rim 0.3; luminance 0.05 gives face 0.05 and rim 0.1.
    return {std::clamp(l, 0.0, 0.1), std::clamp(l, 0.1, 0.3)};
}

QColor shadeColour(const QColor& colour, double amount)
{
    const QColor hsl = colour.toHsl();
    const double lightness = std::clamp(static_cast<double>(hsl.lightnessF()) - amount, 0.0, 1.0);
    // An achromatic colour reports hue -1; fromHslF wants a hue in 0..1.
    const double hue = std::max(0.0, static_cast<double>(hsl.hslHueF()));
    return QColor::fromHslF(hue, hsl.hslSaturationF(), lightness, colour.alphaF()).toRgb();
}

void ShadedKeycapStyle::paintBackground(QPainter& painter, const QSizeF& box) const
{
    const QPainterPath outline = keycapOutlinePath(shape(), radius(), box);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Intersects with any existing clip so neither fill spills past the box.
    painter.setClipRect(QRectF(QPointF(0, 0), box), Qt::IntersectClip);

    QLinearGradient rim(QPointF(0, 0), QPointF(box.width(), box.height()));
    rim.setColorAt(0, colour());
    rim.setColorAt(1, rimShade());
    painter.setBrush(rim);
    paintOutline(painter, outline);

    // The gradient is given in unscaled coordinates, so it spans the scaled face edge to edge.
    painter.translate(box.width() / 2, box.height() / 2);
    // Scales about the centre: in a box 40 wide the face spans 3 to 37.
    painter.scale(faceScale, faceScale);
    painter.translate(-box.width() / 2, -box.height() / 2);
    QLinearGradient face(QPointF(0, 0), QPointF(box.width(), 0));
    face.setColorAt(0, faceShade());
    face.setColorAt(1, colour());
    painter.setBrush(face);
    paintOutline(painter, outline);
    painter.restore();
}

} // namespace korvane
