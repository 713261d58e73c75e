#pragma once

#include "shell/settings/app_theme_settings.h"
#include "state/settings/settings_repository.h"

namespace korvane {

// The theme settings in the store entry "appTheme".
class AppThemeSettingsRepository : public SettingsRepository<AppThemeSettings> {
public:
    static constexpr const char* providerName = "appThemeSettingsRepositoryProvider";
    static constexpr const char* storeKey = "appTheme";

    explicit AppThemeSettingsRepository(PreferenceStore& store)
        : SettingsRepository(store, storeKey)
    {
    }
    explicit AppThemeSettingsRepository(ProviderContainer& container)
        : AppThemeSettingsRepository(container.read<PreferenceStore>())
    {
    }
};

} // namespace korvane
