#pragma once

#include <QRect>
#include <QSize>

namespace korvane::host {

// Where a window of `wanted` size goes on a screen whose free area is `available`: that size where
// it fits, else as much of the area as there is (never below `minimum`), centred in the area and
// never above or left of it, so that the title row with the menus and caption buttons stays on
// the screen.
QRect windowFrameOnScreen(const QRect& available, QSize wanted, QSize minimum);

} // namespace korvane::host
