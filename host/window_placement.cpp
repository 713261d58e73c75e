#include "window_placement.h"

#include <algorithm>

namespace korvane::host {

QRect windowFrameOnScreen(const QRect& available, QSize wanted, QSize minimum)
{
    const QSize size = wanted.boundedTo(available.size()).expandedTo(minimum);
    // A window taller or wider than the area (its minimum forces it) hangs off the bottom right.
    const int x = std::max(available.left(), available.left() + (available.width() - size.width()) / 2);
    const int y = std::max(available.top(), available.top() + (available.height() - size.height()) / 2);
    return QRect(QPoint(x, y), size);
}

} // namespace korvane::host
