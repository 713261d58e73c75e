#pragma once

#include <QColor>

#include <optional>

namespace korvane {

// How a keycap draws its texts; each screen picks its own sizes.
struct KeycapOptions {
    QColor textColor = Qt::white;
    int labelSize = 12;
    int legendSize = 14;
    std::optional<QColor> labelBackground; // behind the short label, corners of radius 2
    bool hideModifierMarker = false;
    bool showTooltip = true;
};

} // namespace korvane
