#pragma once

#include "shell/settings/app_theme_settings.h"
#include "state/settings/settings_repository.h"

namespace korvane {

// The theme settings in the store entry "appTheme".
class AppThemeSettingsRepository
    : public SettingsRepository<AppThemeSettings, "appTheme", "appThemeSettingsRepositoryProvider"> {
public:
    using SettingsRepository::SettingsRepository;
};

} // namespace korvane
