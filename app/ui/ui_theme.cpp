/*
 * Keeps one process-wide set of theme colours and derives from it the text colour on the accent,
 * the title fonts and the filled-button style sheet. set replaces all four values together and
 * emits changed once, so listeners repaint with a matching set. filledButtonStyleSheet reads the
 * theme when called, so its string has to be rebuilt after changed.
 */
#include "ui_theme.h"

#include <QFontInfo>

namespace korvane {

UiTheme& UiTheme::current()
{
    static UiTheme theme;
    return theme;
}

QColor UiTheme::textOnAccent() const
{
    // Accents with lightness above 0.6 take black text; darker ones take white.
    return accent_.lightnessF() > 0.6 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

void UiTheme::set(bool dark, const QColor& accent, const QColor& accentLight, const QColor& accentDark)
{
    dark_ = dark;
    accent_ = accent;
    accentLight_ = accentLight;
    accentDark_ = accentDark;
    emit changed();
}

void UiTheme::resetForTests()
{
    // A default-built instance carries the starting colours, and going through set also emits
    // changed.
    const UiTheme initial;
    set(initial.dark_, initial.accent_, initial.accentLight_, initial.accentDark_);
}

QFont sectionTitleTextStyle()
{
    QFont font;
    font.setPixelSize(20);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont pageHeaderTextStyle()
{
    QFont font;
    font.setPixelSize(28);
    font.setWeight(QFont::DemiBold);
    // Fonts without a semi-bold face (the Japanese system font has regular and bold only) would
    // fall back to regular.
    if (QFontInfo(font).weight() < QFont::DemiBold)
        font.setWeight(QFont::Bold);
    return font;
}

QString filledButtonStyleSheet(const QString& padding)
{
    const auto& theme = UiTheme::current();
    return QString("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: %4; }"
                   "QPushButton:disabled { background: %5; color: %6; border-color: transparent; }")
        .arg(theme.accent().name(), theme.textOnAccent().name(), theme.accentDark().name(), padding,
            theme.accentDisabled().name(QColor::HexArgb), theme.textOnAccentDisabled().name(QColor::HexArgb));
}

} // namespace korvane
