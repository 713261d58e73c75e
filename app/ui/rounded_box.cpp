#include "ui/rounded_box.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane {

namespace {

bool mapsToWholePixels(const QTransform& device)
{
    return device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx())
        && device.dy() == std::floor(device.dy());
}

// The raster engine hands a fill of 96 runs of pixels or more to its thread pool and waits for it;
// on a loaded machine waking the pool costs several times the fill itself. A piece of at most
// this many lines, a run or three each, stays on the painting thread.
constexpr int linesPerPiece = 30;

// A box at most this high is painted in bands of whole rows: a band of this many lines of a
// rounded box's fill or of its outline has fewer runs than the pool's share, at any radius the
// box can have; a higher box's sides would be stroked once for every band.
constexpr int lowBoxLines = 64;
constexpr int linesPerBand = 14;

// Calls `paint` once for each piece of `area` of at most `lines` lines, clipped to it.
template <class Paint>
void inPieces(QPainter& painter, const QRect& area, Paint paint, int lines = linesPerPiece)
{
    for (int top = area.top(); top <= area.bottom(); top += lines) {
        const QRect piece(area.left(), top, area.width(), std::min(lines, area.bottom() - top + 1));
        painter.save();
        painter.setClipRect(piece, Qt::IntersectClip);
        paint(piece);
        painter.restore();
    }
}

} // namespace

void fillRectInPieces(QPainter& painter, const QRect& rect, const QColor& colour)
{
    if (!mapsToWholePixels(painter.deviceTransform())) {
        painter.fillRect(rect, colour);
        return;
    }
    for (int top = rect.top(); top <= rect.bottom(); top += linesPerPiece)
        painter.fillRect(QRect(rect.left(), top, rect.width(), std::min(linesPerPiece, rect.bottom() - top + 1)), colour);
}

void paintInPieces(QPainter& painter, const QRect& area, const std::function<void()>& paint, int lines, int columns)
{
    if (columns <= 0)
        columns = std::max(1, area.width());
    if (!mapsToWholePixels(painter.deviceTransform()) || (area.height() <= lines && area.width() <= columns)) {
        painter.save();
        paint();
        painter.restore();
        return;
    }
    // Far enough to hold anything a paint device can take.
    constexpr int far = 1 << 24;
    // The pieces' bounds along one side of `area`: each piece is [from, to].
    const auto bounds = [](int first, int last, int step, int at) {
        const int from = at == first ? -far : at;
        const int to = at + step > last ? far : at + step - 1;
        return std::pair(from, to);
    };
    for (int top = area.top(); top <= area.bottom(); top += lines) {
        const auto [fromY, toY] = bounds(area.top(), area.bottom(), lines, top);
        for (int left = area.left(); left <= area.right(); left += columns) {
            const auto [fromX, toX] = bounds(area.left(), area.right(), columns, left);
            painter.save();
            painter.setClipRect(QRect(QPoint(fromX, fromY), QPoint(toX, toY)), Qt::IntersectClip);
            paint();
            painter.restore();
        }
    }
}

void paintRoundedBox(QPainter& painter, const QRect& rect, double radius, const QColor& fill, const QColor& outline)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(bounds, radius, radius);
    // A corner's antialiased edge stays within the radius and a pixel of the edge; the outermost
    // rows and columns between the corners are half covered by the fill and whole by the stroke,
    // and every pixel inside them is covered whole.
    const int corner = static_cast<int>(std::ceil(radius)) + 2;
    const auto whole = [&](const QRect&) {
        painter.fillPath(path, fill);
        painter.setPen(QPen(outline, 1));
        painter.drawPath(path);
    };
    if (!mapsToWholePixels(painter.deviceTransform())) {
        // Pieces would meet on fractions of a device pixel.
        whole(rect);
        painter.restore();
        return;
    }
    if (rect.height() <= lowBoxLines) {
        // A chip or a pill: the whole fill in bands of rows, then the whole outline in the same
        // bands. Each band's runs stay below the pool's share, and there are a few bands in all
        // rather than a fill and an outline for each piece of each corner.
        paintInPieces(
            painter, rect, [&] { painter.fillPath(path, fill); }, linesPerBand);
        paintInPieces(
            painter, rect, [&] {
                painter.setPen(QPen(outline, 1));
                painter.drawPath(path);
            },
            linesPerBand);
        painter.restore();
        return;
    }
    if (rect.width() < 2 * corner || rect.height() < 2 * corner) {
        // A pill or a small box is curve on most lines.
        inPieces(painter, rect.adjusted(-1, -1, 1, 1), whole, 6);
        painter.restore();
        return;
    }
    const int across = rect.width() - 2 * corner;
    const int down = rect.height() - 2 * corner;
    // The corners and the outermost rows and columns: the path's own pixels, in pieces.
    const QRect corners[] = {
        QRect(rect.left(), rect.top(), corner, corner),
        QRect(rect.right() - corner + 1, rect.top(), corner, corner),
        QRect(rect.left(), rect.bottom() - corner + 1, corner, corner),
        QRect(rect.right() - corner + 1, rect.bottom() - corner + 1, corner, corner),
    };
    const QRect sides[] = {
        QRect(rect.left() + corner, rect.top(), across, 1),
        QRect(rect.left() + corner, rect.bottom(), across, 1),
        QRect(rect.left(), rect.top() + corner, 1, down),
        QRect(rect.right(), rect.top() + corner, 1, down),
    };
    // A piece's pixels are filled by the box cut a few pixels around the piece as by the whole box,
    // and the cut box has a few lines for the raster engine to go through instead of all the box's.
    // The outline is stroked whole: a stroke of the cut box differs in a corner's pixel.
    const auto cutAround = [&](const QRect& piece) {
        const int reach = corner + 2;
        QPainterPath cut;
        cut.addRoundedRect(bounds & QRectF(piece.adjusted(-reach, -reach, reach, reach)), radius, radius);
        return cut;
    };
    for (const QRect& square : corners) {
        const QPainterPath cut = cutAround(square);
        // Split in halves: a corner's curve is a run for nearly each pixel of a line.
        const int half = corner / 2;
        for (const QRect& part : {QRect(square.left(), square.top(), corner, half),
                 QRect(square.left(), square.top() + half, corner, corner - half)}) {
            inPieces(painter, part, [&](const QRect&) {
                painter.fillPath(cut, fill);
                painter.setPen(QPen(outline, 1));
                painter.drawPath(path);
            });
        }
    }
    for (const QRect& side : sides) {
        inPieces(painter, side, [&](const QRect& piece) {
            painter.fillPath(cutAround(piece), fill);
            painter.fillRect(piece, outline);
        });
    }
    // Inside the outermost rows and columns: whole pixels of the fill.
    fillRectInPieces(painter, QRect(rect.left() + corner, rect.top() + 1, across, corner - 1), fill);
    fillRectInPieces(painter, QRect(rect.left() + 1, rect.top() + corner, rect.width() - 2, down), fill);
    fillRectInPieces(painter, QRect(rect.left() + corner, rect.bottom() - corner + 1, across, corner - 1), fill);
    painter.restore();
}

} // namespace korvane
