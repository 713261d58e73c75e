#include "editor/drawing/keycap_box.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace korvane {

QSize keycapWidgetSize(const QSizeF& size)
{
    return {static_cast<int>(std::ceil(size.width() - 1e-9)), static_cast<int>(std::ceil(size.height() - 1e-9))};
}

KeycapBox::KeycapBox(KeycapStylePtr style, QWidget* child, QWidget* parent)
    : QWidget(parent)
    , style_(std::move(style))
    , child_(child)
{
    resize(sizeHint());
    if (child_) {
        child_->setParent(this);
        child_->setGeometry(rect());
    }
}

void KeycapBox::setStyle(KeycapStylePtr style)
{
    style_ = std::move(style);
    update();
}

QSize KeycapBox::sizeHint() const
{
    return keycapWidgetSize(style_->pixelSize());
}

void KeycapBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style_->paintBackground(painter, QSizeF(size()));
}

void KeycapBox::resizeEvent(QResizeEvent* event)
{
    if (child_) {
        child_->setGeometry(QRect(QPoint(0, 0), event->size()));
    }
    QWidget::resizeEvent(event);
}

} // namespace korvane
