#pragma once

#include "state/notifier.h"
#include "state/settings/app_keyboard_settings.h"

namespace korvane {

class AppKeyboardSettingsRepository;
class ProviderContainer;

// appKeyboardProvider: the keyboard settings, read from the store once; every setter saves
// first and then publishes.
class AppKeyboard : public StateNotifier<AppKeyboardSettings> {
public:
    static constexpr const char* providerName = "appKeyboardProvider";

    explicit AppKeyboard(ProviderContainer& container);

    void setKeyboardLayoutType(AppKeyboardLayoutType type);
    void setPlatform(AppKeyboardPlatform platform);

private:
    void apply(const AppKeyboardSettings& settings);

    AppKeyboardSettingsRepository& repository_;
};

} // namespace korvane
