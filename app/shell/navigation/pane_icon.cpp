/*
 * Draws the navigation pane's line icons into a transparent pixmap and wraps it as a QIcon.
 * paneIcon sets up the canvas, the scale and the pen, and drawIcon then strokes each shape in
 * 16-unit coordinates. Because of this, the shapes keep their proportions at any requested size.
 */
#include "shell/navigation/pane_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace korvane {

namespace {

void drawIcon(QPainter& p, PaneIcon icon)
{
    // Drawn on a 16 x 16 grid.
    switch (icon) {
    case PaneIcon::home: {
        QPainterPath roof;
        roof.moveTo(2, 8);
        roof.lineTo(8, 2.5);
        roof.lineTo(14, 8);
        p.drawPath(roof);
        p.drawRect(QRectF(4, 7.5, 8, 6.5));
        p.drawRect(QRectF(7, 10.5, 2, 3.5));
        break;
    }
    case PaneIcon::keyboard:
        p.drawRoundedRect(QRectF(1.5, 4, 13, 8), 1.5, 1.5);
        // Two rows of five key dots at x = 4, 6, 8, 10 and 12, with a space-bar line below them.
        for (int x = 0; x < 5; ++x) {
            p.drawPoint(QPointF(4 + x * 2, 6.5));
            p.drawPoint(QPointF(4 + x * 2, 8.5));
        }
        p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
        break;
    case PaneIcon::device:
        p.drawRoundedRect(QRectF(1.5, 5, 5.5, 7), 1, 1);
        p.drawRoundedRect(QRectF(9, 5, 5.5, 7), 1, 1);
        p.drawLine(QPointF(7, 8.5), QPointF(9, 8.5));
        break;
    case PaneIcon::settings: {
        p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
        // Eight spokes, one every 45 degrees, run from radius 4 to radius 6 and cross the 4.2 ring
        // drawn after them.
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(45.0 * i);
            p.drawLine(QPointF(8 + 4 * qCos(a), 8 + 4 * qSin(a)), QPointF(8 + 6 * qCos(a), 8 + 6 * qSin(a)));
        }
        p.drawEllipse(QPointF(8, 8), 4.2, 4.2);
        break;
    }
    case PaneIcon::openInNewWindow:
        p.drawPolyline(QPolygonF({QPointF(7, 3), QPointF(3, 3), QPointF(3, 13), QPointF(13, 13), QPointF(13, 9)}));
        p.drawLine(QPointF(8, 8), QPointF(13.5, 2.5));
        p.drawPolyline(QPolygonF({QPointF(9.5, 2.5), QPointF(13.5, 2.5), QPointF(13.5, 6.5)}));
        break;
    }
}

} // namespace

QIcon paneIcon(PaneIcon icon, const QColor& color, int size)
{
    // The pixmap is twice the requested size and is given device pixel ratio 2 below, so it shows
    // at size logical pixels with double detail. For example, size 16 gives a 32 x 32 pixmap and a
    // scale of 2 per grid unit.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size * 2 / 16.0, size * 2 / 16.0);
    // The 1.2 stroke width is in grid units, so it grows with the scale. Round caps make each
    // drawPoint a round dot.
    p.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With no brush, every shape is drawn as an outline, the rectangles and ellipses included.
    p.setBrush(Qt::NoBrush);
    drawIcon(p, icon);
    p.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

} // namespace korvane
