#pragma once

#include <QColor>

namespace korvane {

// The control set's normal green, red and orange, and its grey of shade 180.
inline QColor loadPageGreen()
{
    return QColor(0x10, 0x7c, 0x10);
}
inline QColor loadPageRed()
{
    return QColor(0xe8, 0x11, 0x23);
}
inline QColor loadPageOrange()
{
    return QColor(0xf7, 0x63, 0x0c);
}
inline QColor loadPageGrey()
{
    return QColor(0x25, 0x24, 0x23);
}

} // namespace korvane
