/*
 * Paints a rounded, selectable chip and reports clicks as requests instead of toggling itself. A
 * click calls onSelected with the opposite of the current state; the owner decides and calls
 * setSelected back, which repaints only on a real change. Colours come from the current theme,
 * chosen by the enabled, selected, pressed and hover states. The chip repaints on theme changes
 * and on focus changes, so the focus ring follows.
 */
#include "custom_choice_chip.h"

#include "ui/focus_ring.h"
#include "ui/rounded_box.h"
#include "ui/ui_theme.h"

#include <QPainter>

namespace korvane {

CustomChoiceChip::CustomChoiceChip(const QString& label, bool selected, std::function<void(bool)> onSelected,
    CustomChoiceChipDensity density, QWidget* parent)
    : QAbstractButton(parent)
    , selected_(selected)
    , onSelected_(std::move(onSelected))
    , density_(density)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onSelected_)
            onSelected_(!selected_);
    });
    connect(&UiTheme::current(), &UiTheme::changed, this, qOverload<>(&QWidget::update));
}

void CustomChoiceChip::setSelected(bool selected)
{
    // Selectors set every chip on each change; only the two that changed need painting.
    if (selected == selected_)
        return;
    selected_ = selected;
    update();
}

QMargins CustomChoiceChip::padding() const
{
    // Roomy pads 14 by 6, compact 10 by 4.
    return density_ == CustomChoiceChipDensity::roomy ? QMargins(14, 6, 14, 6) : QMargins(10, 4, 10, 4);
}

QSize CustomChoiceChip::sizeHint() const
{
    QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    auto p = padding();
    // Text plus padding plus 2 for the border. Text of 30 by 16 in compact density gives 52 by 26.
    return QSize(text.width() + p.left() + p.right() + 2, text.height() + p.top() + p.bottom() + 2);
}

void CustomChoiceChip::paintEvent(QPaintEvent*)
{
    const auto& theme = UiTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QColor fill, text, border;
    bool active = isEnabled() && (isDown() || underMouse());
    if (!isEnabled()) {
        fill = selected_ ? theme.accentDisabled() : theme.controlFillDisabled();
        text = selected_ ? theme.textOnAccentDisabled() : theme.textDisabled();
        // Selected and disabled means no border.
        border = selected_ ? QColor(Qt::transparent) : theme.controlStroke();
    } else if (selected_) {
        fill = isDown() ? theme.accentDark() : underMouse() ? theme.accentLight()
                                                            : theme.accent();
        text = theme.textOnAccent();
        border = active ? theme.strokeOnAccentPressed() : theme.strokeOnAccent();
    } else {
        fill = theme.controlFill();
        if (active)
            fill = fill.darker(105);
        text = theme.text();
        border = theme.controlStroke();
    }
    paintRoundedBox(painter, rect(), 8, fill, border);
    painter.setPen(text);
    painter.drawText(rect().marginsRemoved(padding()), Qt::AlignCenter, this->text());
    // The ring appears only for keyboard focus, drawn over the box with the same 8-pixel radius.
    if (showsKeyboardFocus(this))
        paintFocusRing(painter, QRectF(rect()), 8);
}

void CustomChoiceChip::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    update();
}

void CustomChoiceChip::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

} // namespace korvane
