#include "status_chip.h"

#include <QPainter>
#include <QPainterPath>

namespace korvane {

namespace {
constexpr int iconSize = 14;
constexpr int gap = 8;
const QMargins inset(12, 6, 12, 6);
} // namespace

StatusChip::StatusChip(const QIcon& icon, const QString& label, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , icon_(icon)
    , label_(label)
    , color_(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont StatusChip::labelFont() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return font;
}

QSize StatusChip::sizeHint() const
{
    QFontMetrics metrics(labelFont());
    int width = iconSize + gap + metrics.horizontalAdvance(label_);
    int height = std::max(iconSize, metrics.height());
    return QSize(width + inset.left() + inset.right(), height + inset.top() + inset.bottom());
}

void StatusChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath pill;
    qreal radius = std::min(box.height(), box.width()) / 2; // a radius of 999 on a small box is a pill
    pill.addRoundedRect(box, radius, radius);
    QColor fill = color_;
    fill.setAlphaF(0.15f);
    QColor border = color_;
    border.setAlphaF(0.45f);
    painter.fillPath(pill, fill);
    painter.setPen(QPen(border, 1));
    painter.drawPath(pill);

    QRect inner = rect().marginsRemoved(inset);
    QRect iconBox(inner.left(), inner.center().y() - iconSize / 2, iconSize, iconSize);
    icon_.paint(&painter, iconBox);
    painter.setFont(labelFont());
    painter.setPen(color_);
    painter.drawText(inner.adjusted(iconSize + gap, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, label_);
}

} // namespace korvane
