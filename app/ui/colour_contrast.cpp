/*
 * Computes relative luminance from linearised sRGB channels, and from it the contrast ratio of two
 * colours. The ratio is the same whichever order the colours come in.
 */
#include "ui/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace korvane {

double relativeLuminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The 0.05 offset keeps the ratio finite: black on white gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace korvane
