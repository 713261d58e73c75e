#include "status_chip.h"

#include "ui/accessible_control.h"
#include "ui/colour_contrast.h"
#include "ui/rounded_box.h"
#include "ui/ui_theme.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {
constexpr int iconSize = 14;
constexpr int gap = 8;
const QMargins inset(12, 6, 12, 6);
constexpr float fillOpacity = 0.15f;
constexpr double readableContrast = 4.5;

} // namespace

QColor StatusChip::fill() const
{
    QColor tint = color_;
    tint.setAlphaF(fillOpacity);
    const auto& theme = UiTheme::current();
    // Blended as the raster engine paints it: its 8-bit alpha and rounding make the face a shade
    // lighter than the exact mix, enough to take a label worked out on the mix below 4.5:1.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(theme.background());
    QPainter painter(&pixel);
    painter.fillRect(0, 0, 1, 1, theme.card());
    painter.fillRect(0, 0, 1, 1, tint);
    painter.end();
    return pixel.pixelColor(0, 0);
}

StatusChip::StatusChip(const QIcon& icon, const QString& label, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , icon_(icon)
    , label_(label)
    , color_(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Painted, so assistive technology learns its state from its label.
    makeAccessibleControl(this, {QAccessible::StaticText, [this] { return label_; }, {}, {}});
}

QFont StatusChip::labelFont() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return font;
}

QColor StatusChip::textColor() const
{
    const auto& theme = UiTheme::current();
    if (textForDark_ == static_cast<int>(theme.dark()))
        return text_;
    const QColor fill = this->fill();
    // Same hue and saturation; lighter on a dark fill, darker on a light one.
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    color_.getHslF(&hue, &saturation, &lightness);
    const float step = relativeLuminance(fill) < 0.18 ? 0.01f : -0.01f;
    QColor ink = color_;
    while (contrastRatio(ink, fill) < readableContrast && lightness > 0 && lightness < 1) {
        lightness = std::clamp(lightness + step, 0.0f, 1.0f);
        ink = QColor::fromHslF(hue, saturation, lightness);
    }
    text_ = ink;
    textForDark_ = static_cast<int>(theme.dark());
    return text_;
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
    fill.setAlphaF(fillOpacity);
    QColor border = color_;
    border.setAlphaF(0.45f);
    // The pill's fill and stroke in one would go to the raster engine's thread pool.
    paintRoundedBox(painter, rect(), radius, fill, border);

    QRect inner = rect().marginsRemoved(inset);
    QRect iconBox(inner.left(), inner.center().y() - iconSize / 2, iconSize, iconSize);
    icon_.paint(&painter, iconBox);
    painter.setFont(labelFont());
    painter.setPen(textColor());
    painter.drawText(inner.adjusted(iconSize + gap, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, label_);
}

} // namespace korvane
