#pragma once

#include "state/settings/app_keyboard_settings.h"

namespace korvane {

class PreferenceStore;
class ProviderContainer;

// The keyboard settings in the store entry "appKeyboard".
class AppKeyboardSettingsRepository {
public:
    static constexpr const char* providerName = "appKeyboardSettingsRepositoryProvider";
    static constexpr const char* storeKey = "appKeyboard";

    explicit AppKeyboardSettingsRepository(ProviderContainer& container);
    explicit AppKeyboardSettingsRepository(PreferenceStore& store)
        : store_(store)
    {
    }

    AppKeyboardSettings load() const;
    // False while the store keeps the user's settings file out: the value lasts until quit only.
    bool save(const AppKeyboardSettings& settings);

private:
    PreferenceStore& store_;
};

} // namespace korvane
