/*
 * Draws a fixed set of line icons with QPainter into transparent square pixmaps at device pixel
 * ratio 2, and caches each by glyph, colour and size in the global QPixmapCache. Each drawing
 * function gets the icon's edge length s and places every point as a fraction of it, so one
 * drawing serves any size. drawGlyph sets the pen, brush and antialiasing once before it
 * dispatches. iconGlyphIcon and IconGlyphLabel both go through the cached pixmap.
 */
#include "ui/icon_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPolygonF>

namespace korvane {

namespace {

// Declared ahead so that iconGlyphPixmap, defined before it, can call it.
QPixmap drawGlyph(IconGlyph glyph, const QColor& color, int size);

void drawSearch(QPainter& painter, qreal s)
{
    // A lens at the upper right and a handle toward the lower left. At s 16 the circle spans 5.44
    // to 14.08 across.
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
    // The triangle is filled in the glyph colour. The mark over it uses a fixed dark, mostly
    // opaque pen, s/10 wide, instead of the glyph colour.
    painter.fillPath(triangle, color);
    painter.setPen(QPen(QColor(0, 0, 0, 0xd0), s * 0.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.5, s * 0.36), QPointF(s * 0.5, s * 0.62));
    painter.drawPoint(QPointF(s * 0.5, s * 0.77));
}

// A ring holding a mark: "i" for information, "!" for an error.
void drawMarkedRing(QPainter& painter, qreal s, bool information)
{
    painter.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
    // The two marks differ only in order. For information the dot sits above at 0.32 and the stem
    // below, from 0.46 to 0.70. For an error the stem sits above, from 0.30 to 0.54, and the dot
    // below at 0.7.
    const qreal stem = information ? 0.46 : 0.3;
    const qreal dot = information ? 0.32 : 0.7;
    painter.drawLine(QPointF(s * 0.5, s * stem), QPointF(s * 0.5, s * (stem + 0.24)));
    painter.drawPoint(QPointF(s * 0.5, s * dot));
}

void drawCheckMark(QPainter& painter, qreal s)
{
    // A short stroke down to the lower middle, then a long one up to the upper right.
    painter.drawPolyline(QPolygonF({QPointF(s * 0.14, s * 0.52), QPointF(s * 0.38, s * 0.76), QPointF(s * 0.86, s * 0.26)}));
}

// A pencil, tip at the lower left.
void drawEdit(QPainter& painter, qreal s)
{
    painter.drawPolygon(QPolygonF({QPointF(s * 0.14, s * 0.86), QPointF(s * 0.2, s * 0.64), QPointF(s * 0.66, s * 0.18),
        QPointF(s * 0.82, s * 0.34), QPointF(s * 0.36, s * 0.8)}));
    // A band across the body, parallel to its upper end.
    painter.drawLine(QPointF(s * 0.56, s * 0.28), QPointF(s * 0.72, s * 0.44));
}

void drawArrowRight(QPainter& painter, qreal s)
{
    painter.drawLine(QPointF(s * 0.1, s * 0.5), QPointF(s * 0.88, s * 0.5));
    // The shaft, then the two strokes of the head meeting it at the tip (0.88, 0.5).
    painter.drawLine(QPointF(s * 0.58, s * 0.2), QPointF(s * 0.88, s * 0.5));
    painter.drawLine(QPointF(s * 0.58, s * 0.8), QPointF(s * 0.88, s * 0.5));
}

void drawMore(QPainter& painter, qreal s, const QColor& color)
{
    // Filled dots: the outline pen is switched off and the brush takes the colour; each dot has a
    // radius of 0.08 s.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (qreal x : {0.2, 0.5, 0.8})
        painter.drawEllipse(QPointF(s * x, s * 0.5), s * 0.08, s * 0.08);
}

void drawSave(QPainter& painter, qreal s)
{
    QPainterPath body;
    // A box with its top right corner cut off, followed by the shutter at the top and the label at
    // the bottom.
    body.moveTo(s * 0.12, s * 0.12);
    body.lineTo(s * 0.72, s * 0.12);
    body.lineTo(s * 0.88, s * 0.28);
    body.lineTo(s * 0.88, s * 0.88);
    body.lineTo(s * 0.12, s * 0.88);
    body.closeSubpath();
    painter.drawPath(body);
    painter.drawRect(QRectF(s * 0.3, s * 0.12, s * 0.36, s * 0.22));
    painter.drawRect(QRectF(s * 0.26, s * 0.56, s * 0.48, s * 0.32));
}

void drawDocument(QPainter& painter, qreal s)
{
    QPainterPath page;
    page.moveTo(s * 0.2, s * 0.08);
    page.lineTo(s * 0.6, s * 0.08);
    page.lineTo(s * 0.8, s * 0.28);
    page.lineTo(s * 0.8, s * 0.92);
    page.lineTo(s * 0.2, s * 0.92);
    page.closeSubpath();
    painter.drawPath(page);
    // These two lines draw the folded corner inside the cut.
    painter.drawLine(QPointF(s * 0.6, s * 0.08), QPointF(s * 0.6, s * 0.28));
    painter.drawLine(QPointF(s * 0.6, s * 0.28), QPointF(s * 0.8, s * 0.28));
}

void drawOpenFile(QPainter& painter, qreal s)
{
    QPainterPath folder;
    folder.moveTo(s * 0.08, s * 0.84);
    folder.lineTo(s * 0.08, s * 0.18);
    folder.lineTo(s * 0.36, s * 0.18);
    folder.lineTo(s * 0.46, s * 0.3);
    folder.lineTo(s * 0.8, s * 0.3);
    folder.lineTo(s * 0.8, s * 0.44);
    // The back of the folder is an open path ending at height 0.44, where the top edge of the
    // front panel begins.
    painter.drawPath(folder);
    QPainterPath front;
    front.moveTo(s * 0.08, s * 0.84);
    front.lineTo(s * 0.24, s * 0.44);
    front.lineTo(s * 0.94, s * 0.44);
    front.lineTo(s * 0.78, s * 0.84);
    front.closeSubpath();
    painter.drawPath(front);
}

void drawPreset(QPainter& painter, qreal s)
{
    painter.drawRect(QRectF(s * 0.1, s * 0.14, s * 0.18, s * 0.74));
    painter.drawRect(QRectF(s * 0.38, s * 0.14, s * 0.18, s * 0.74));
    painter.drawLine(QPointF(s * 0.64, s * 0.2), QPointF(s * 0.9, s * 0.86));
}

void drawKeyboard(QPainter& painter, qreal s)
{
    painter.drawRoundedRect(QRectF(s * 0.06, s * 0.24, s * 0.88, s * 0.54), s * 0.06, s * 0.06);
    // With the wide round-capped pen these points come out as dots, a row of keys; the line below
    // them is a longer key.
    for (qreal x : {0.22, 0.4, 0.58, 0.76})
        painter.drawPoint(QPointF(s * x, s * 0.4));
    painter.drawLine(QPointF(s * 0.28, s * 0.62), QPointF(s * 0.72, s * 0.62));
}

// Three sheets seen from the side, stacked: a diamond on top of two open chevrons.
void drawLayers(QPainter& painter, qreal s)
{
    painter.drawPolygon(QPolygonF({QPointF(s * 0.5, s * 0.1), QPointF(s * 0.9, s * 0.3), QPointF(s * 0.5, s * 0.5),
        QPointF(s * 0.1, s * 0.3)}));
    // The chevrons start at 0.5, level with the diamond's side corners, and at 0.7; each dips 0.2
    // s in the middle.
    for (qreal y : {0.5, 0.7})
        painter.drawPolyline(QPolygonF({QPointF(s * 0.1, s * y), QPointF(s * 0.5, s * (y + 0.2)), QPointF(s * 0.9, s * y)}));
}

void drawVerticalArrow(QPainter& painter, qreal s, bool up)
{
    // Tip and tail swap between up and down. wing keeps the head's outer ends 0.26 s from the tip
    // either way: 0.36 = 0.1 + 0.26 and 0.46 = 0.72 − 0.26. The line at 0.9 is the base both
    // share.
    const qreal tip = up ? 0.1 : 0.72;
    const qreal tail = up ? 0.72 : 0.1;
    const qreal wing = up ? 0.36 : 0.46;
    painter.drawLine(QPointF(s * 0.5, s * tip), QPointF(s * 0.5, s * tail));
    painter.drawLine(QPointF(s * 0.26, s * wing), QPointF(s * 0.5, s * tip));
    painter.drawLine(QPointF(s * 0.74, s * wing), QPointF(s * 0.5, s * tip));
    painter.drawLine(QPointF(s * 0.14, s * 0.9), QPointF(s * 0.86, s * 0.9));
}

void drawUndo(QPainter& painter, qreal s)
{
    QPainterPath curve;
    curve.moveTo(s * 0.14, s * 0.42);
    curve.lineTo(s * 0.62, s * 0.42);
    // The bulge on the right carries the path from the top stroke back to the bottom one; the
    // arrow head sits at the path's start, (0.14, 0.42).
    curve.cubicTo(s * 0.98, s * 0.42, s * 0.98, s * 0.86, s * 0.62, s * 0.86);
    curve.lineTo(s * 0.4, s * 0.86);
    painter.drawPath(curve);
    painter.drawLine(QPointF(s * 0.14, s * 0.42), QPointF(s * 0.36, s * 0.2));
    painter.drawLine(QPointF(s * 0.14, s * 0.42), QPointF(s * 0.36, s * 0.64));
}

// A circle open at its top right, with an arrow head; `twoWay` adds the mirrored half (sync).
void drawCircularArrow(QPainter& painter, qreal s, bool twoWay)
{
    const QRectF circle(s * 0.14, s * 0.14, s * 0.72, s * 0.72);
    if (twoWay) {
        // Qt arc angles are in sixteenths of a degree, counted counterclockwise from three
        // o'clock. These arcs cover 30 to 170 and 210 to 350 degrees, leaving gaps at the left and
        // right for the heads.
        painter.drawArc(circle, 30 * 16, 140 * 16);
        painter.drawArc(circle, 210 * 16, 140 * 16);
        painter.drawLine(QPointF(s * 0.19, s * 0.32), QPointF(s * 0.19, s * 0.1));
        painter.drawLine(QPointF(s * 0.19, s * 0.32), QPointF(s * 0.4, s * 0.32));
        painter.drawLine(QPointF(s * 0.81, s * 0.68), QPointF(s * 0.81, s * 0.9));
        painter.drawLine(QPointF(s * 0.81, s * 0.68), QPointF(s * 0.6, s * 0.68));
        return;
    }
    // The arc runs from 60 degrees round to 360, leaving the gap between three o'clock and 60
    // degrees. The head's corner (0.68, 0.19) is that end: 0.5 + 0.36·cos 60 and 0.5 − 0.36·sin
    // 60.
    painter.drawArc(circle, 60 * 16, 300 * 16);
    painter.drawLine(QPointF(s * 0.68, s * 0.19), QPointF(s * 0.68, s * 0.02));
    painter.drawLine(QPointF(s * 0.68, s * 0.19), QPointF(s * 0.86, s * 0.19));
}

void drawChrome(QPainter& painter, qreal s, IconGlyph glyph)
{
    // drawGlyph passes only the four chrome values, so default is chromeClose, drawn as an X.
    switch (glyph) {
    case IconGlyph::chromeMinimize:
        painter.drawLine(QPointF(s * 0.2, s * 0.5), QPointF(s * 0.8, s * 0.5));
        break;
    case IconGlyph::chromeMaximize:
        painter.drawRect(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
        break;
    case IconGlyph::chromeRestore:
        // Restore: a square lower left, with two lines for the visible corner of a square behind
        // it.
        painter.drawRect(QRectF(s * 0.2, s * 0.34, s * 0.46, s * 0.46));
        painter.drawLine(QPointF(s * 0.34, s * 0.2), QPointF(s * 0.8, s * 0.2));
        painter.drawLine(QPointF(s * 0.8, s * 0.2), QPointF(s * 0.8, s * 0.66));
        break;
    default:
        painter.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
        painter.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
        break;
    }
}

// A waste bin: lid with handle, body with two ribs.
void drawDeleteBin(QPainter& painter, qreal s)
{
    painter.drawLine(QPointF(s * 0.14, s * 0.24), QPointF(s * 0.86, s * 0.24));
    painter.drawPolyline(QPolygonF({QPointF(s * 0.38, s * 0.24), QPointF(s * 0.4, s * 0.1), QPointF(s * 0.6, s * 0.1),
        QPointF(s * 0.62, s * 0.24)}));
    painter.drawPolyline(QPolygonF({QPointF(s * 0.22, s * 0.24), QPointF(s * 0.28, s * 0.9), QPointF(s * 0.72, s * 0.9),
        QPointF(s * 0.78, s * 0.24)}));
    // The ribs lean slightly inward, following the tapering body.
    painter.drawLine(QPointF(s * 0.42, s * 0.4), QPointF(s * 0.43, s * 0.74));
    painter.drawLine(QPointF(s * 0.58, s * 0.4), QPointF(s * 0.57, s * 0.74));
}

} // namespace

QPixmap iconGlyphPixmap(IconGlyph glyph, const QColor& color, int size)
{
    // The same few glyphs are asked for again and again before the first frame (each caption's
    // buttons when built and again when shown, the start-up view's and then the shell's), and
    // whenever a theme is applied. The cache belongs to the UI thread; elsewhere it is drawn anew.
    const QString key = QStringLiteral("korvane-glyph:%1:%2:%3")
                            .arg(int(glyph))
                            .arg(quint64(color.rgba64()), 0, 16)
                            .arg(size);
    QPixmap pixmap;
    // A hit returns the cached pixmap without drawing.
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = drawGlyph(glyph, color, size);
    // The cache may evict entries once its limit is reached; a later request for an evicted entry
    // simply draws it again.
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

namespace {

QPixmap drawGlyph(IconGlyph glyph, const QColor& color, int size)
{
    // Drawn at twice the pixel count with a device pixel ratio of 2, so the painter still works in
    // logical units. Size 16 gives a 32×32 pixmap drawn on in coordinates 0 to 16.
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The line width is a twelfth of the size and never below 1: 16 gives 1.33, 8 gives 1.
    painter.setPen(QPen(color, std::max(1.0, size / 12.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A glyph without a case here leaves the pixmap transparent.
    switch (glyph) {
    case IconGlyph::search:
        drawSearch(painter, size);
        break;
    case IconGlyph::warning:
        drawWarning(painter, size, color);
        break;
    case IconGlyph::info:
    case IconGlyph::error:
        drawMarkedRing(painter, size, glyph == IconGlyph::info);
        break;
    case IconGlyph::checkMark:
        drawCheckMark(painter, size);
        break;
    case IconGlyph::edit:
        drawEdit(painter, size);
        break;
    case IconGlyph::arrowRight:
        drawArrowRight(painter, size);
        break;
    case IconGlyph::more:
        drawMore(painter, size, color);
        break;
    case IconGlyph::save:
        drawSave(painter, size);
        break;
    case IconGlyph::openFile:
        drawOpenFile(painter, size);
        break;
    case IconGlyph::document:
        drawDocument(painter, size);
        break;
    case IconGlyph::preset:
        drawPreset(painter, size);
        break;
    case IconGlyph::keyboard:
        drawKeyboard(painter, size);
        break;
    case IconGlyph::layers:
        drawLayers(painter, size);
        break;
    case IconGlyph::upload:
    case IconGlyph::download:
        drawVerticalArrow(painter, size, glyph == IconGlyph::upload);
        break;
    case IconGlyph::undo:
        drawUndo(painter, size);
        break;
    case IconGlyph::reset:
    case IconGlyph::sync:
        drawCircularArrow(painter, size, glyph == IconGlyph::sync);
        break;
    case IconGlyph::chromeMinimize:
    case IconGlyph::chromeMaximize:
    case IconGlyph::chromeRestore:
    case IconGlyph::chromeClose:
        drawChrome(painter, size, glyph);
        break;
    case IconGlyph::deleteBin:
        drawDeleteBin(painter, size);
        break;
    }
    return pixmap;
}

} // namespace

QIcon iconGlyphIcon(IconGlyph glyph, const QColor& color, int size)
{
    // Goes through the cached pixmap, so icons and labels share cache entries.
    return QIcon(iconGlyphPixmap(glyph, color, size));
}

IconGlyphLabel::IconGlyphLabel(IconGlyph glyph, const QColor& color, int size, QWidget* parent)
    : QLabel(parent)
    , glyph_(glyph)
    , color_(color)
{
    setPixmap(iconGlyphPixmap(glyph, color, size));
    // Fixed to the logical size; the pixmap carries its ratio of 2, so it fills the label exactly.
    setFixedSize(size, size);
}

} // namespace korvane
