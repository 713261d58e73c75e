/*
 * Lays out a label and a field in one box layout. resizeEvent switches it between side by side and
 * stacked by comparing the width with what both need on one line. minimumSizeHint reports the
 * stacked width, so a parent may shrink the row that far.
 */
#include "ui/label_field_row.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace korvane {

LabelFieldRow::LabelFieldRow(QLabel* label, QWidget* field, int leftInset, QWidget* parent)
    : QWidget(parent)
    , label_(label)
    , field_(field)
    , line_(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    // SetNoConstraint keeps the layout from forcing its side-by-side minimum onto the widget.
    line_->setSizeConstraint(QLayout::SetNoConstraint);
    line_->setContentsMargins(leftInset, 0, 0, 0);
    label->setParent(this);
    field->setParent(this);
    line_->addWidget(label);
    line_->addStretch(1);
    line_->addWidget(field);
}

QSize LabelFieldRow::minimumSizeHint() const
{
    const int inset = line_->contentsMargins().left();
    const int width = inset + std::max(label_->minimumSizeHint().width(), field_->minimumSizeHint().width());
    return QSize(width, line_->minimumSize().height());
}

bool LabelFieldRow::stacked() const
{
    return line_->direction() == QBoxLayout::TopToBottom;
}

void LabelFieldRow::resizeEvent(QResizeEvent* event)
{
    // Example: inset 16, label 80, spacing 6 and field minimum 120 give 222; at a width of 221 the
    // row stacks. updateGeometry tells the parent that the height hint changed.
    const int sideBySide = line_->contentsMargins().left() + label_->sizeHint().width() + line_->spacing()
        + field_->minimumSizeHint().width();
    const auto direction = width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (direction != line_->direction()) {
        line_->setDirection(direction);
        updateGeometry();
    }
    QWidget::resizeEvent(event);
}

} // namespace korvane
