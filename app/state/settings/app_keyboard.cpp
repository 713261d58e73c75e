/*
 * Holds the keyboard settings, which are loaded from the repository at construction. Each setter
 * derives a changed copy, and apply saves it before setState publishes it, so if saving throws,
 * watchers never see the new value.
 */
#include "app_keyboard.h"

#include "state/provider_container.h"
#include "state/settings/app_keyboard_settings_repository.h"

namespace korvane {

AppKeyboard::AppKeyboard(ProviderContainer& container)
    : StateNotifier(container.read<AppKeyboardSettingsRepository>().load())
    , repository_(container.read<AppKeyboardSettingsRepository>())
{
}

void AppKeyboard::setKeyboardLayoutType(AppKeyboardLayoutType type)
{
    apply(state().withKeyboardLayoutType(type));
}

void AppKeyboard::setPlatform(AppKeyboardPlatform platform)
{
    apply(state().withPlatform(platform));
}

void AppKeyboard::apply(const AppKeyboardSettings& settings)
{
    repository_.save(settings);
    setState(settings);
}

} // namespace korvane
