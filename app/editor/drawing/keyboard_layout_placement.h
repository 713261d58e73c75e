#pragma once

#include "model/layout/keyboard_layout.h"
#include "model/layout/keycap_shape.h"
#include "model/layout/layout_geometry.h"

#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace korvane {

// One key of a layout view, in the view's box coordinates (padding included).
struct LayoutKeyPlacement {
    int index = 0;
    QRectF rect;
    KeycapShape shape;
};

// The area inside the padding where the keys sit and are clipped.
QRectF keyAreaRect(const QSizeF& size, const LayoutInsets& padding);

// Every key of the layout in row and key order, at its pitch-based position inside the padding.
std::vector<LayoutKeyPlacement> placeLayoutKeys(
    const KeyboardLayout& layout, const KeycapShape& keycapTemplate, const LayoutInsets& padding);

// Widgets sit on whole pixels: both edges are rounded, so neighbours keep their gap.
QRect snapToPixels(const QRectF& rect);

} // namespace korvane
