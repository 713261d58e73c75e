/*
 * Draws one predefined accent colour as a clickable rounded square whose fill follows the press
 * and hover state, with an optional check mark. The swatch is looked up once in the constructor.
 * setMarked, enterEvent and leaveEvent only change a flag and ask for a repaint, and paintEvent
 * reads those flags through fillColor and checkMarkColor.
 */
#include "shell/settings_page/accent_color_button.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace korvane {

AccentColorButton::AccentColorButton(AccentColorType color, QWidget* parent)
    : QAbstractButton(parent)
    , color_(color)
    , swatch_(predefinedAccentSwatch(color))
{
    // The object name holds the colour's registered name after "accentColor_", so each button can
    // be found by its colour.
    setObjectName(QString("accentColor_") + QString::fromStdString(accentColorTypeNames.name(color)));
    // Fixed at the 44 x 44 size hint; paintEvent insets 2 on each side, which leaves the 40 x 40
    // square.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

void AccentColorButton::setMarked(bool marked)
{
    // Skips the repaint when the mark does not change.
    if (marked_ == marked)
        return;
    marked_ = marked;
    update();
}

QColor AccentColorButton::checkMarkColor() const
{
    // A luminance of 0.5 or more counts as light and gets a black mark; anything darker gets
    // white.
    return relativeLuminance(swatch_.normal) >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor AccentColorButton::fillColor() const
{
    // Pressed wins over hovered, and a disabled button always shows the normal shade.
    if (isEnabled() && isDown())
        return swatch_.light;
    if (isEnabled() && hovered_)
        return swatch_.lighter;
    return swatch_.normal;
}

void AccentColorButton::enterEvent(QEnterEvent* event)
{
    // fillColor reads hovered_, so the flag is set before the repaint is requested.
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void AccentColorButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void AccentColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = QRectF(rect()).adjusted(2, 2, -2, -2);
    QPainterPath path;
    path.addRoundedRect(square, 4, 4);
    QColor fill = fillColor();
    // A disabled button keeps its shade at 55 percent opacity.
    if (!isEnabled())
        fill.setAlphaF(0.55);
    painter.fillPath(path, fill);
    if (marked_) {
        // A check mark of 22 in the middle.
        const QPointF c = square.center();
        QPainterPath tick;
        // The offsets are taken from the square's centre: a short stroke down to the right, then a
        // long one up to the right.
        tick.moveTo(c + QPointF(-8, 0));
        tick.lineTo(c + QPointF(-3, 6));
        tick.lineTo(c + QPointF(9, -7));
        painter.setPen(QPen(checkMarkColor(), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
}

} // namespace korvane
