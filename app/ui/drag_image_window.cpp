#include "drag_image_window.h"

#include <QGuiApplication>
#include <QWindow>

namespace korvane {

void keepDragImageTransparentForInput()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        const Qt::WindowFlags flags = window->flags();
        if (!window->inherits("QShapedPixmapWindow") || !window->isVisible() || !(flags & Qt::WindowTransparentForInput))
            continue;
        // The platform window skips a flag it believes set; clearing it first makes it set again.
        window->setFlags(flags & ~Qt::WindowTransparentForInput);
        window->setFlags(flags);
    }
}

} // namespace korvane
