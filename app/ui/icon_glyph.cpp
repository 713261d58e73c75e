#include "ui/icon_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace korvane {

namespace {

void drawSearch(QPainter& painter, qreal s)
{
    painter.drawEllipse(QRectF(s * 0.34, s * 0.12, s * 0.54, s * 0.54));
    painter.drawLine(QPointF(s * 0.42, s * 0.58), QPointF(s * 0.12, s * 0.88));
}

void drawWarning(QPainter& painter, qreal s, const QColor& color)
{
    QPainterPath triangle;
    triangle.moveTo(s * 0.5, s * 0.08);
    triangle.lineTo(s * 0.95, s * 0.9);
    triangle.lineTo(s * 0.05, s * 0.9);
    triangle.closeSubpath();
    painter.fillPath(triangle, color);
    painter.setPen(QPen(QColor(0, 0, 0, 0xd0), s * 0.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.5, s * 0.36), QPointF(s * 0.5, s * 0.62));
    painter.drawPoint(QPointF(s * 0.5, s * 0.77));
}

void drawArrowRight(QPainter& painter, qreal s)
{
    painter.drawLine(QPointF(s * 0.1, s * 0.5), QPointF(s * 0.88, s * 0.5));
    painter.drawLine(QPointF(s * 0.58, s * 0.2), QPointF(s * 0.88, s * 0.5));
    painter.drawLine(QPointF(s * 0.58, s * 0.8), QPointF(s * 0.88, s * 0.5));
}

// A waste bin: lid with handle, body with two ribs.
void drawDeleteBin(QPainter& painter, qreal s)
{
    painter.drawLine(QPointF(s * 0.14, s * 0.24), QPointF(s * 0.86, s * 0.24));
    painter.drawPolyline(QPolygonF({QPointF(s * 0.38, s * 0.24), QPointF(s * 0.4, s * 0.1), QPointF(s * 0.6, s * 0.1),
        QPointF(s * 0.62, s * 0.24)}));
    painter.drawPolyline(QPolygonF({QPointF(s * 0.22, s * 0.24), QPointF(s * 0.28, s * 0.9), QPointF(s * 0.72, s * 0.9),
        QPointF(s * 0.78, s * 0.24)}));
    painter.drawLine(QPointF(s * 0.42, s * 0.4), QPointF(s * 0.43, s * 0.74));
    painter.drawLine(QPointF(s * 0.58, s * 0.4), QPointF(s * 0.57, s * 0.74));
}

} // namespace

QPixmap iconGlyphPixmap(IconGlyph glyph, const QColor& color, int size)
{
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, std::max(1.0, size / 12.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case IconGlyph::search:
        drawSearch(painter, size);
        break;
    case IconGlyph::warning:
        drawWarning(painter, size, color);
        break;
    case IconGlyph::arrowRight:
        drawArrowRight(painter, size);
        break;
    case IconGlyph::deleteBin:
        drawDeleteBin(painter, size);
        break;
    }
    return pixmap;
}

QIcon iconGlyphIcon(IconGlyph glyph, const QColor& color, int size) { return QIcon(iconGlyphPixmap(glyph, color, size)); }

IconGlyphLabel::IconGlyphLabel(IconGlyph glyph, const QColor& color, int size, QWidget* parent)
    : QLabel(parent)
    , glyph_(glyph)
    , color_(color)
{
    setPixmap(iconGlyphPixmap(glyph, color, size));
    setFixedSize(size, size);
}

} // namespace korvane
