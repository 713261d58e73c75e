/*
 * Paints keycap boxes from a background picture kept in the Qt pixmap cache. The cache key is
 * built from the style, the widget size and the device pixel ratio. prepareBackground runs on
 * construction, on a style change and on resize: it only drops the picture and works out the key.
 * The picture is then fetched or painted by prepareToPaint or at the next paint, so many caps of
 * one look share a single picture. The optional child is reparented to the box and kept at the
 * box's full rect.
 */
#include "editor/drawing/keycap_box.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QResizeEvent>

#include <cmath>

namespace korvane {

QSize keycapWidgetSize(const QSizeF& size)
{
    // Taking 1e-9 off before ceil keeps float noise from adding a pixel: 54.0000000004 gives 54,
    // while 54.3 still gives 55.
    return {static_cast<int>(std::ceil(size.width() - 1e-9)), static_cast<int>(std::ceil(size.height() - 1e-9))};
}

KeycapBox::KeycapBox(KeycapStylePtr style, QWidget* child, QWidget* parent)
    : QWidget(parent)
    , style_(std::move(style))
    , child_(child)
{
    // The size has to be set first, because the background key prepareBackground builds includes
    // size().
    resize(sizeHint());
    prepareBackground();
    if (child_) {
        child_->setParent(this);
        child_->setGeometry(rect());
    }
}

void KeycapBox::setStyle(KeycapStylePtr style)
{
    style_ = std::move(style);
    prepareBackground();
    update();
}

void KeycapBox::prepareBackground()
{
    background_ = QPixmap();
    ratio_ = devicePixelRatioF();
    backgroundKey_ = keycapBackgroundKey(*style_, size(), ratio_);
}

void KeycapBox::prepareToPaint()
{
    if (background_.isNull())
        background_ = keycapBackground(backgroundKey_, *style_, size(), ratio_);
}

void prepareCapsToPaint(QWidget* widget)
{
    // The widget itself is prepared when it is a cap, then every KeycapBox below it, since
    // findChildren searches recursively by default.
    if (auto* box = qobject_cast<KeycapBox*>(widget))
        box->prepareToPaint();
    for (KeycapBox* box : widget->findChildren<KeycapBox*>())
        box->prepareToPaint();
}

QSize KeycapBox::sizeHint() const
{
    return keycapWidgetSize(style_->pixelSize());
}

void KeycapBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The ratio is part of the cache key, so a different ratio needs a new key before the picture
    // is fetched.
    if (ratio != ratio_) {
        // Moved to a screen of another pixel ratio: rare enough to work the key out here.
        prepareBackground();
    }
    if (background_.isNull()) {
        background_ = keycapBackground(backgroundKey_, *style_, size(), ratio_);
    }
    painter.drawPixmap(0, 0, background_);
}

QString keycapBackgroundKey(const KeycapStyle& style, const QSize& size, qreal devicePixelRatio)
{
    // The ratio is appended to the style's key, e.g. "@2" or "@1.5", so screens of different
    // density keep separate pictures.
    return style.backgroundKey(QSizeF(size)) + QStringLiteral("@%1").arg(devicePixelRatio);
}

QPixmap keycapBackground(const KeycapStyle& style, const QSize& size, qreal devicePixelRatio)
{
    return keycapBackground(keycapBackgroundKey(style, size, devicePixelRatio), style, size, devicePixelRatio);
}

QPixmap keycapBackground(const QString& key, const KeycapStyle& style, const QSize& size, qreal devicePixelRatio)
{
    // A layer keyboard repaints a hundred caps of a few looks; the gradients are drawn once per look.
    QPixmap picture;
    // A cache hit returns the shared picture. If the cache has evicted it, the picture is painted
    // and inserted again.
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    // The picture is sized in device pixels: a 40 x 40 box at ratio 2 gets 80 x 80, and
    // setDevicePixelRatio makes it draw as 40 x 40 logical pixels.
    picture = QPixmap(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so painting has ended before the pixmap is cached
        // and returned.
        QPainter painter(&picture);
        style.paintBackground(painter, QSizeF(size));
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

void KeycapBox::resizeEvent(QResizeEvent* event)
{
    // A new size means a new cache key. The child follows the event's new size rather than the old
    // geometry.
    prepareBackground();
    if (child_) {
        child_->setGeometry(QRect(QPoint(0, 0), event->size()));
    }
    QWidget::resizeEvent(event);
}

} // namespace korvane
