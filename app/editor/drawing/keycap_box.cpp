#include "editor/drawing/keycap_box.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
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
    painter.drawPixmap(0, 0, keycapBackground(*style_, size(), painter.device()->devicePixelRatioF()));
}

QPixmap keycapBackground(const KeycapStyle& style, const QSize& size, qreal devicePixelRatio)
{
    // A layer keyboard repaints a hundred caps of a few looks; the gradients are drawn once per look.
    const QString key = style.backgroundKey(QSizeF(size)) + QStringLiteral("@%1").arg(devicePixelRatio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    picture = QPixmap(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        style.paintBackground(painter, QSizeF(size));
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

void KeycapBox::resizeEvent(QResizeEvent* event)
{
    if (child_) {
        child_->setGeometry(QRect(QPoint(0, 0), event->size()));
    }
    QWidget::resizeEvent(event);
}

} // namespace korvane
