/*
 * Builds an accent-filled push button whose style sheet comes from the current UiTheme. The style
 * function reads the theme's accent colours each time it is called.
 */
#include "ui/accent_button_style.h"

#include "ui/themed_style_sheet.h"
#include "ui/ui_theme.h"

#include <QPushButton>

namespace korvane {

QString accentFilledButtonStyleSheet()
{
    const auto& theme = UiTheme::current();
    // The arguments give the accent fill, the text colour, the dark-accent border and the light
    // hover fill. The disabled fill and text are set greys chosen by whether the theme is dark.
    return QString("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: 6px 12px; }"
                   "QPushButton:hover { background: %4; }"
                   "QPushButton:disabled { background: %5; color: %6; border-color: transparent; }")
        .arg(theme.accent().name(), theme.textOnAccent().name(), theme.accentDark().name(), theme.accentLight().name(),
            theme.dark() ? QString("#434343") : QString("#c5c5c5"), theme.dark() ? QString("#a0a0a0") : QString("#ffffff"));
}

QPushButton* newAccentFilledButton(const QString& label, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    // The function itself is passed to setThemedStyleSheet, not a style sheet made once.
    setThemedStyleSheet(button, accentFilledButtonStyleSheet);
    return button;
}

} // namespace korvane
