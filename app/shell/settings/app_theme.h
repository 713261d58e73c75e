#pragma once

#include "shell/settings/accent_color_swatch.h"
#include "shell/settings/app_theme_settings.h"
#include "state/notifier.h"

#include <QMetaObject>

namespace korvane {

class AppThemeSettingsRepository;
class ProviderContainer;
class SystemAccentColor;

// appThemeProvider: the theme settings, read from the store once, following the system accent.
class AppTheme : public StateNotifier<AppThemeSettings> {
public:
    static constexpr const char* providerName = "appThemeProvider";

    explicit AppTheme(ProviderContainer& container);
    ~AppTheme() override;

    void setThemeMode(ThemeMode mode);
    void setAccentColorMode(AccentColorMode mode);
    // Only in manual mode; in system mode the colour is not the user's to choose.
    void setAccentColor(AccentColorType color);

    AccentColorSwatch swatch() const;
    void onSystemAccentColorChanged(const QColor& color);

private:
    void apply(const AppThemeSettings& settings);

    AppThemeSettingsRepository& repository_;
    SystemAccentColor& system_;
    QMetaObject::Connection subscription_;
};

} // namespace korvane
