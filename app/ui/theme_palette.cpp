/*
 * Builds a QPalette from the current UiTheme and installs it application-wide or removes it.
 * Translucent theme colours are blended over the opaque window or base colour, because palette
 * roles want opaque colours. systemDark caches whether the platform's own palette is dark. That
 * value must be read before applyThemePalette covers the platform palette, and forgetSystemPalette
 * clears it so that the next read looks again.
 */
#include "theme_palette.h"

#include "ui/ui_theme.h"

#include <QApplication>
#include <QToolTip>

#include <optional>

namespace korvane {

namespace {

// The colour `top` (with its alpha) laid over the opaque `bottom`: palettes want opaque colours.
QColor over(const QColor& top, const QColor& bottom)
{
    // Straight per-channel blending: red 1.0 at alpha 0.6 over red 0 gives 0.6, and the result is
    // opaque.
    const qreal a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a), top.greenF() * a + bottom.greenF() * (1 - a),
        top.blueF() * a + bottom.blueF() * (1 - a));
}

std::optional<bool>& systemDark()
{
    // Empty until the first read; forgetSystemPalette empties it again.
    static std::optional<bool> dark;
    return dark;
}

} // namespace

QPalette themePalette(const UiTheme& theme)
{
    const bool dark = theme.dark();
    const QColor window = theme.background();
    const QColor base = dark ? QColor(0x2d, 0x2d, 0x2d) : QColor(255, 255, 255);
    const QColor button = dark ? QColor(0x3a, 0x3a, 0x3a) : QColor(0xfb, 0xfb, 0xfb);
    const QColor text = over(theme.text(), window);

    // Derives the bevel shades (light, mid, dark, shadow) from the button colour.
    QPalette palette(button, window);
    // Active and Inactive get the same colours, so an unfocused window looks the same as a focused
    // one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, over(theme.controlFill(), base));
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::Highlight, theme.accent());
        palette.setColor(group, QPalette::HighlightedText, theme.textOnAccent());
        palette.setColor(group, QPalette::Link, dark ? theme.accentLight() : theme.accentDark());
        palette.setColor(group, QPalette::PlaceholderText, over(theme.textDisabled(), base));
        palette.setColor(group, QPalette::ToolTipBase, dark ? QColor(0x2c, 0x2c, 0x2c) : QColor(0xf9, 0xf9, 0xf9));
        palette.setColor(group, QPalette::ToolTipText, text);
    }

    // The Disabled group blends the theme's disabled colours over the window, except editable text
    // and placeholder text, which are blended over base.
    const QColor dimmed = over(theme.textDisabled(), window);
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Text, over(theme.textDisabled(), base));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Base, over(theme.controlFillDisabled(), window));
    palette.setColor(QPalette::Disabled, QPalette::Button, over(theme.controlFillDisabled(), window));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, over(theme.accentDisabled(), window));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, over(theme.textOnAccentDisabled(), window));
    palette.setColor(QPalette::Disabled, QPalette::Link, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, dimmed);
    return palette;
}

void applyThemePalette(const UiTheme& theme)
{
    // Once the theme's palette is set, QApplication::palette returns the theme's colours, so the
    // platform's darkness has to be cached first.
    systemPaletteIsDark(); // read before it is covered
    const QPalette palette = themePalette(theme);
    QApplication::setPalette(palette);
    // Tooltips keep a palette of their own.
    QToolTip::setPalette(palette);
}

void resetThemePalette()
{
    // A palette with no role set resolves to the platform's.
    QApplication::setPalette(QPalette());
}

bool systemPaletteIsDark()
{
    if (!systemDark()) {
        // A palette is already set, so the platform's palette is restored before reading it;
        // applyThemePalette then sets the theme's palette after this read.
        if (QCoreApplication::testAttribute(Qt::AA_SetPalette))
            resetThemePalette();
        // Dark when the window colour's lightness is below 128 on the 0–255 scale.
        systemDark() = QApplication::palette().color(QPalette::Window).lightness() < 128;
    }
    return *systemDark();
}

void forgetSystemPalette()
{
    systemDark().reset();
}

} // namespace korvane
