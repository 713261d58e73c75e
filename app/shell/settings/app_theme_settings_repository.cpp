/*
 * Loads and saves AppThemeSettings as one preference-store entry under storeKey; save passes on
 * the store's success flag.
 */
#include "app_theme_settings_repository.h"

#include "state/provider_container.h"
#include "state/settings/settings_entry.h"

namespace korvane {

AppThemeSettingsRepository::AppThemeSettingsRepository(ProviderContainer& container)
    : store_(container.read<PreferenceStore>())
{
}

AppThemeSettings AppThemeSettingsRepository::load() const
{
    return loadSettingsEntry<AppThemeSettings>(store_, storeKey);
}

bool AppThemeSettingsRepository::save(const AppThemeSettings& settings)
{
    return saveSettingsEntry(store_, storeKey, settings);
}

} // namespace korvane
