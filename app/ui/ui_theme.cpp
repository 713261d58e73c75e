#include "ui_theme.h"

namespace korvane {

UiTheme& UiTheme::current()
{
    static UiTheme theme;
    return theme;
}

QColor UiTheme::textOnAccent() const
{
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

QFont sectionTitleTextStyle()
{
    QFont font;
    font.setPixelSize(20);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace korvane
