#pragma once

#include <QColor>

namespace korvane {

// A border side painted inside a keycap outline; width 0 draws nothing.
struct KeycapBorder {
    QColor colour = Qt::black;
    double width = 0;

    static KeycapBorder none() { return {}; }
    bool visible() const { return width > 0 && colour.alpha() > 0; }

    bool operator==(const KeycapBorder&) const = default;
};

} // namespace korvane
