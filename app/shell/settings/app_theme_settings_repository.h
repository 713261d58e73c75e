#pragma once

#include "shell/settings/app_theme_settings.h"

namespace korvane {

class PreferenceStore;
class ProviderContainer;

// The theme settings in the store entry "appTheme".
class AppThemeSettingsRepository {
public:
    static constexpr const char* providerName = "appThemeSettingsRepositoryProvider";
    static constexpr const char* storeKey = "appTheme";

    explicit AppThemeSettingsRepository(ProviderContainer& container);
    explicit AppThemeSettingsRepository(PreferenceStore& store)
        : store_(store)
    {
    }

    AppThemeSettings load() const;
    // False while the store keeps the user's settings file out: the value lasts until quit only.
    bool save(const AppThemeSettings& settings);

private:
    PreferenceStore& store_;
};

} // namespace korvane
