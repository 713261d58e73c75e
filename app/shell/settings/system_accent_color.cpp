/*
 * Starts from the default accent's swatch and replaces it only when setAccent gets a valid colour.
 */
#include "system_accent_color.h"

namespace korvane {

SystemAccentColor::SystemAccentColor()
    : swatch_(AccentColorSwatch::fromBase(defaultAccent()))
{
}

void SystemAccentColor::setAccent(const QColor& color)
{
    if (color.isValid())
        swatch_ = AccentColorSwatch::fromBase(color);
}

} // namespace korvane
