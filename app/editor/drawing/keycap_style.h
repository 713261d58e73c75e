#pragma once

#include "editor/drawing/keycap_border.h"
#include "model/layout/keycap_shape.h"

#include <QColor>
#include <QString>
#include <QSizeF>

#include <memory>

class QPainter;
class QPainterPath;

namespace korvane {

class KeycapStyle;
using KeycapStylePtr = std::shared_ptr<const KeycapStyle>;

// The flat keycap look: the cap colour inside the rounded outline, the border inside it.
// The shaded style shares the fields and the outline and paints gradients instead.
class KeycapStyle {
public:
    KeycapStyle(QColor colour, KeycapShape shape, double radius, KeycapBorder border = KeycapBorder::none());
    virtual ~KeycapStyle() = default;

    const QColor& colour() const { return colour_; }
    const KeycapShape& shape() const { return shape_; }
    double radius() const { return radius_; }
    const KeycapBorder& border() const { return border_; }
    QSizeF pixelSize() const;

    // Paints what lies under the child, in a box of `box` (normally the shape's pixel size).
    virtual void paintBackground(QPainter& painter, const QSizeF& box) const;
    virtual bool shaded() const { return false; }
    // Equal for two styles that paint the same background in `box`: caps share one cached picture.
    QString backgroundKey(const QSizeF& box) const;

    // Always a flat style, also from a shaded one: the picker recolours its caps this way.
    KeycapStyle copyWithColour(const QColor& colour) const;

protected:
    // Fills the outline with the painter's current brush and paints the border inside it.
    void paintOutline(QPainter& painter, const QPainterPath& outline) const;

private:
    QColor colour_;
    KeycapShape shape_;
    double radius_;
    KeycapBorder border_;
};

template <class Style, class... Args>
KeycapStylePtr makeKeycapStyle(Args&&... args)
{
    return std::make_shared<const Style>(std::forward<Args>(args)...);
}

} // namespace korvane
