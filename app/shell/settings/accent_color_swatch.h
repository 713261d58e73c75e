#pragma once

#include "shell/settings/app_theme_settings.h"

#include <QColor>

#include <array>

namespace korvane {

class SystemAccentColor;

// Seven shades of one accent: darkest, darker, dark, normal, light, lighter, lightest.
struct AccentColorSwatch {
    QColor darkest, darker, dark, normal, light, lighter, lightest;

    // Shades mixed towards black and white from a base colour.
    static AccentColorSwatch fromBase(const QColor& base);
    bool operator==(const AccentColorSwatch&) const = default;
};

// The control set's swatch of each predefined accent colour.
AccentColorSwatch predefinedAccentSwatch(AccentColorType type);

// The manual colour's swatch, or the operating system's accent in `system` mode.
AccentColorSwatch accentColorSwatch(const AppThemeSettings& settings, const SystemAccentColor& system);

} // namespace korvane
