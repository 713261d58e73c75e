/*
 * Turns layout key positions into rectangles in a view's box coordinates, offset by the padding,
 * and rounds such rectangles to whole pixels.
 */
#include "editor/drawing/keyboard_layout_placement.h"

#include "model/layout/key_placement.h"

#include <algorithm>
#include <cmath>

namespace korvane {

QRectF keyAreaRect(const QSizeF& size, const LayoutInsets& padding)
{
    // Width and height are floored at zero, so padding larger than the size gives an empty area
    // rather than a negative one.
    return QRectF(padding.left, padding.top, std::max(0.0, size.width() - padding.left - padding.right),
        std::max(0.0, size.height() - padding.top - padding.bottom));
}

std::vector<LayoutKeyPlacement> placeLayoutKeys(
    const KeyboardLayout& layout, const KeycapShape& keycapTemplate, const LayoutInsets& padding)
{
    std::vector<LayoutKeyPlacement> result;
    for (KeyPlacement& key : placeKeys(layout, keycapTemplate)) {
        const LayoutSize pixels = key.shape.pixelSize();
        // Each position is shifted by the padding's left and top; the shape is moved out of the
        // placement, which is not used again.
        result.push_back({key.index,
            QRectF(padding.left + key.topLeft.x, padding.top + key.topLeft.y, pixels.width, pixels.height),
            std::move(key.shape)});
    }
    return result;
}

QRect snapToPixels(const QRectF& rect)
{
    const int left = static_cast<int>(std::lround(rect.left()));
    const int top = static_cast<int>(std::lround(rect.top()));
    const int right = static_cast<int>(std::lround(rect.right()));
    const int bottom = static_cast<int>(std::lround(rect.bottom()));
    // Width comes from the rounded edges, not the rounded width: 10.4 to 30.6 gives left 10, right
    // 31 and width 21, where rounding the width 20.2 would give 20.
    return QRect(left, top, right - left, bottom - top);
}

} // namespace korvane
