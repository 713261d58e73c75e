/*
 * Reads and writes the keyboard settings record in the store entry named by storeKey, using the
 * preference store taken from the container.
 */
#include "app_keyboard_settings_repository.h"

#include "state/provider_container.h"
#include "state/settings/settings_entry.h"

namespace korvane {

AppKeyboardSettingsRepository::AppKeyboardSettingsRepository(ProviderContainer& container)
    : store_(container.read<PreferenceStore>())
{
}

AppKeyboardSettings AppKeyboardSettingsRepository::load() const
{
    // Missing, empty or unreadable text gives a default record.
    return loadSettingsEntry<AppKeyboardSettings>(store_, storeKey);
}

bool AppKeyboardSettingsRepository::save(const AppKeyboardSettings& settings)
{
    // False while the store refuses the user's settings file.
    return saveSettingsEntry(store_, storeKey, settings);
}

} // namespace korvane
