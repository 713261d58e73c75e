#include "status_chip.h"

#include "ui/rounded_box.h"

#include <QPainter>

#include <algorithm>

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
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(box.height(), box.width()) / 2; // a radius of 999 on a small box is a pill
    QColor fill = color_;
    fill.setAlphaF(0.15f);
    QColor border = color_;
    border.setAlphaF(0.45f);
    // The pill's fill and stroke in one would go to the raster engine's thread pool.
    paintRoundedBox(painter, rect(), radius, fill, border);

    QRect inner = rect().marginsRemoved(inset);
    QRect iconBox(inner.left(), inner.center().y() - iconSize / 2, iconSize, iconSize);
    icon_.paint(&painter, iconBox);
    painter.setFont(labelFont());
    painter.setPen(color_);
    painter.drawText(inner.adjusted(iconSize + gap, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, label_);
}

} // namespace korvane
