#pragma once

#include "editor/drawing/keycap_style.h"

#include <QPixmap>
#include <QWidget>

namespace korvane {

// A box of the style's pixel size showing the style's background with an optional child on top.
// The child fills the box and is clipped at its edge.
class KeycapBox : public QWidget {
    Q_OBJECT

public:
    explicit KeycapBox(KeycapStylePtr style, QWidget* child = nullptr, QWidget* parent = nullptr);

    const KeycapStyle& style() const { return *style_; }
    void setStyle(KeycapStylePtr style);
    QWidget* child() const { return child_; }
    // Fetches the current look's picture now instead of at the next paint: a cap built ahead,
    // hidden, then paints its first frame from the cache.
    void prepareToPaint();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Works out the key of the current look; the picture itself is fetched at the next paint.
    void prepareBackground();

    KeycapStylePtr style_;
    QWidget* child_;
    QPixmap background_;
    QString backgroundKey_;
    qreal ratio_ = 1;
};

// The pixmap-cache key of the style's background in a box of `size`.
QString keycapBackgroundKey(const KeycapStyle& style, const QSize& size, qreal devicePixelRatio);
// The style's background in a box of `size`, painted once per look and kept in the pixmap cache.
QPixmap keycapBackground(const KeycapStyle& style, const QSize& size, qreal devicePixelRatio);
QPixmap keycapBackground(const QString& key, const KeycapStyle& style, const QSize& size, qreal devicePixelRatio);

// prepareToPaint for `widget` and every cap inside it.
void prepareCapsToPaint(QWidget* widget);

// The widget size of a pixel size: fractions round up so nothing is cut.
QSize keycapWidgetSize(const QSizeF& size);

} // namespace korvane
