/*
 * Draws an indeterminate spinner. The animation from animateWhileShown carries a phase from 0 to 1
 * over cycleMs, and each step stores that phase and asks for a repaint. paintEvent turns the phase
 * into an arc through arcAt and strokes it in the theme's accent colour.
 */
#include "ui/progress_ring.h"

#include "ui/animate_while_shown.h"
#include "ui/ui_theme.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace korvane {

ProgressRing::ProgressRing(QWidget* parent)
    : QWidget(parent)
    , turning_(animateWhileShown(this, 0.0, 1.0, cycleMs, [this](double phase) {
        phase_ = phase;
        update();
    }))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Repaints on a theme change so that the arc takes the new accent colour.
    connect(&UiTheme::current(), &UiTheme::changed, this, qOverload<>(&QWidget::update));
}

bool ProgressRing::turning() const
{
    return turning_->state() == QAbstractAnimation::Running;
}

std::pair<qreal, qreal> ProgressRing::arcAt(qreal phase)
{
    // Two turns a cycle, clockwise; the arc grows from a dot to three quarters and back.
    const qreal length = 12 + 258 * (0.5 - 0.5 * std::cos(2 * M_PI * phase));
    const qreal start = -720 * phase;
    return {start, -length};
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the ring's edge, so shrinking the side by the stroke width keeps the
    // whole stroke inside the widget.
    const qreal side = std::min(width(), height()) - strokeWidth;
    const QRectF ring((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(QPen(UiTheme::current().accent(), strokeWidth, Qt::SolidLine, Qt::RoundCap));
    const auto [start, length] = arcAt(phase_);
    // drawArc takes sixteenths of a degree.
    painter.drawArc(ring, int(std::lround(start * 16)), int(std::lround(length * 16)));
}

} // namespace korvane
