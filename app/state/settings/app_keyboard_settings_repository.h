#pragma once

#include "state/settings/app_keyboard_settings.h"
#include "state/settings/settings_repository.h"

namespace korvane {

// The keyboard settings in the store entry "appKeyboard".
class AppKeyboardSettingsRepository
    : public SettingsRepository<AppKeyboardSettings, "appKeyboard", "appKeyboardSettingsRepositoryProvider"> {
public:
    using SettingsRepository::SettingsRepository;
};

} // namespace korvane
