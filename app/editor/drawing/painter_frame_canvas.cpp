/*
 * Adapts the frame canvas interface to QPainter. FramePath segments become a closed QPainterPath,
 * ARGB integers become QColor, and fills and strokes are drawn antialiased. paintKeyboardFrame
 * wraps a painter in a canvas for one paint call, so the frame painter draws without depending on
 * Qt.
 */
#include "editor/drawing/painter_frame_canvas.h"

#include <QPainter>
#include <QPen>

#include <cmath>
#include <numbers>

namespace korvane {

namespace {

// Qt measures angles counter-clockwise with y pointing up, so the screen's y is negated.
double qtAngleDegrees(LayoutPoint centre, LayoutPoint point)
{
    // A point 10 above the centre on screen (dy = -10) gives atan2(10, 0) = 90 degrees.
    return std::atan2(-(point.y - centre.y), point.x - centre.x) * 180 / std::numbers::pi;
}

} // namespace

QColor colourFromArgb(std::uint32_t argb)
{
    return QColor::fromRgba(argb);
}

QPainterPath toPainterPath(const FramePath& path)
{
    QPainterPath result;
    const auto& segments = path.segments();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const PathSegment& segment = segments[i];
        switch (segment.kind) {
        case PathSegment::Kind::moveTo:
            result.moveTo(segment.to.x, segment.to.y);
            break;
        case PathSegment::Kind::lineTo:
            result.lineTo(segment.to.x, segment.to.y);
            break;
        case PathSegment::Kind::arcTo: {
            // An arc takes its start angle from segments[i - 1], so an arcTo must never be the
            // first segment.
            const LayoutPoint centre = path.arcCenter(i);
            const double r = segment.radius;
            const double start = qtAngleDegrees(centre, segments[i - 1].to);
            // Each arc sweeps a quarter turn. For example, centre (5, 5) reached from (0, 5)
            // starts at 180 degrees; clockwise sweeps -90 to end at (5, 0).
            result.arcTo(QRectF(centre.x - r, centre.y - r, 2 * r, 2 * r), start, segment.clockwise ? -90 : 90);
            break;
        }
        }
    }
    // Always closed, so a fill covers the whole outline and a stroke joins the last point back to
    // the first.
    result.closeSubpath();
    return result;
}

void PainterFrameCanvas::save()
{
    painter_.save();
}

void PainterFrameCanvas::restore()
{
    painter_.restore();
}

void PainterFrameCanvas::fillPath(const FramePath& path, std::uint32_t argb)
{
    // The hint stays set on the painter afterwards; save() and restore() scope it.
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.fillPath(toPainterPath(path), colourFromArgb(argb));
}

void PainterFrameCanvas::strokePath(const FramePath& path, const FrameStroke& stroke)
{
    painter_.setRenderHint(QPainter::Antialiasing);
    QPen pen(colourFromArgb(stroke.argb), stroke.width);
    // A round cap extends each open end by half the stroke width; a flat cap ends exactly at the
    // endpoint.
    pen.setCapStyle(stroke.roundCap ? Qt::RoundCap : Qt::FlatCap);
    painter_.strokePath(toPainterPath(path), pen);
}

void paintKeyboardFrame(const KeyboardFramePainter& framePainter, QPainter& painter, const QSizeF& size)
{
    PainterFrameCanvas canvas(painter);
    framePainter.paint(canvas, {size.width(), size.height()});
}

} // namespace korvane
