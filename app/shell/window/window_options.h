#pragma once

#include <QColor>
#include <QSize>
#include <QString>

namespace korvane {

enum class TitleBarStyle { normal,
    hidden };

// What the window manager applies before the window is shown.
struct WindowOptions {
    QSize size;
    bool center = false;
    QSize minimumSize;
    QColor backgroundColor;
    bool skipTaskbar = false;
    QString title;
    TitleBarStyle titleBarStyle = TitleBarStyle::normal;
    bool windowButtonVisibility = true;
};

// The main window: 1300 x 890, centred, at least 400 x 700, transparent, hidden title bar.
inline WindowOptions mainWindowOptions()
{
    return {QSize(1300, 890), true, QSize(400, 700), QColor(0, 0, 0, 0), false, "Korvane Tool", TitleBarStyle::hidden, true};
}

} // namespace korvane
