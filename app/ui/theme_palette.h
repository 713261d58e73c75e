#pragma once

#include <QPalette>

namespace korvane {

class UiTheme;

// The palette of a theme, with a Disabled group of its own so that disabled controls look it.
QPalette themePalette(const UiTheme& theme);

// Puts the theme's palette on the whole application: every window (content dialogs, file
// dialogs, menus, combo box lists, tooltips) takes it, also those opened later.
void applyThemePalette(const UiTheme& theme);
// Gives the application the platform's own palette back.
void resetThemePalette();

// Whether the platform's own palette is dark, beneath the theme's palette; read once, and again
// after forgetSystemPalette (the platform's theme changed).
bool systemPaletteIsDark();
void forgetSystemPalette();

} // namespace korvane
