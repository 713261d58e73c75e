#pragma once

#include <QColor>
#include <QIcon>

namespace korvane {

enum class PaneIcon { home,
    keyboard,
    device,
    settings,
    openInNewWindow };

// The navigation pane's icons, drawn as simple outlines.
QIcon paneIcon(PaneIcon icon, const QColor& color, int size = 16);

} // namespace korvane
