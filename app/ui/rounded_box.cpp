#include "ui/rounded_box.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace korvane {

namespace {

bool mapsToWholePixels(const QTransform& device)
{
    return device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx())
        && device.dy() == std::floor(device.dy());
}

} // namespace

void paintRoundedBox(QPainter& painter, const QRect& rect, double radius, const QColor& fill, const QColor& outline)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(path, fill);
    painter.setPen(QPen(outline, 1));
    // A corner's stroke stays within the radius and a pixel of the edge; the sides between cover
    // whole pixels of the outermost row or column.
    const int corner = static_cast<int>(std::ceil(radius)) + 2;
    if (!mapsToWholePixels(painter.deviceTransform()) || rect.width() < 2 * corner || rect.height() < 2 * corner) {
        painter.drawPath(path);
        painter.restore();
        return;
    }
    const QRect corners[] = {
        QRect(rect.left(), rect.top(), corner, corner),
        QRect(rect.right() - corner + 1, rect.top(), corner, corner),
        QRect(rect.left(), rect.bottom() - corner + 1, corner, corner),
        QRect(rect.right() - corner + 1, rect.bottom() - corner + 1, corner, corner),
    };
    for (const QRect& square : corners) {
        painter.save();
        painter.setClipRect(square, Qt::IntersectClip);
        painter.drawPath(path);
        painter.restore();
    }
    const int across = rect.width() - 2 * corner;
    const int down = rect.height() - 2 * corner;
    painter.fillRect(QRect(rect.left() + corner, rect.top(), across, 1), outline);
    painter.fillRect(QRect(rect.left() + corner, rect.bottom(), across, 1), outline);
    painter.fillRect(QRect(rect.left(), rect.top() + corner, 1, down), outline);
    painter.fillRect(QRect(rect.right(), rect.top() + corner, 1, down), outline);
    painter.restore();
}

} // namespace korvane
