#pragma once

#include <QColor>

namespace korvane {

// Relative luminance of a colour (sRGB channels linearised), 0 for black to 1 for white.
double relativeLuminance(const QColor& color);
// The contrast ratio of two opaque colours, 1 to 21; text reads well from 4.5 on.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace korvane
