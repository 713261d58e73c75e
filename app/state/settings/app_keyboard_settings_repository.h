#pragma once

#include "state/settings/app_keyboard_settings.h"
#include "state/settings/settings_repository.h"

namespace korvane {

// The keyboard settings in the store entry "appKeyboard".
class AppKeyboardSettingsRepository : public SettingsRepository<AppKeyboardSettings> {
public:
    static constexpr const char* providerName = "appKeyboardSettingsRepositoryProvider";
    static constexpr const char* storeKey = "appKeyboard";

    explicit AppKeyboardSettingsRepository(PreferenceStore& store)
        : SettingsRepository(store, storeKey)
    {
    }
    explicit AppKeyboardSettingsRepository(ProviderContainer& container)
        : AppKeyboardSettingsRepository(container.read<PreferenceStore>())
    {
    }
};

} // namespace korvane
