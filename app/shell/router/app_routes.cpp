#include "editor/device_page/device_config_editor_page.h"
#include "shell/router/app_router.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "shell/navigation/root_navigation_page.h"
#include "shell/settings_page/application_settings_page.h"
#include "shell/test_page/keyboard_event_test_page.h"

#include "shell/load_page/config_load_page.h"
#include "state/provider_container.h"

namespace korvane {

// A route without a page shows an empty page until its page is built; adding one is giving
// its builder here, e.g. [](ProviderContainer& c, QWidget* p) -> QWidget* { return new ConfigLoadPage(c, p); }.
std::vector<AppRoute> appRoutes()
{
    return {
        {"HomeRoute", "/", [](ProviderContainer& c, QWidget* p) -> QWidget* { return new ConfigLoadPage(c, p); }},
        {"KeymapEditorRoute", "/edit/keymap", [](ProviderContainer& c, QWidget* p) -> QWidget* { return new KeymapEditorPage(c, p); }},
        {"DeviceConfigRoute", "/edit/device_config", [](ProviderContainer& c, QWidget* p) -> QWidget* { return new DeviceConfigEditorPage(c, p); }},
        {"KeyboardEventTestRoute", "/tools/keyboard_event_test",
            [](ProviderContainer& c, QWidget* p) -> QWidget* { return new KeyboardEventTestPage(c, p); },
            // Its focus node takes the keyboard while it stands; leaving the page gives it back.
            false},
        {"SettingsRoute", "/settings",
            [](ProviderContainer& c, QWidget* p) -> QWidget* { return new ApplicationSettingsPage(c, p); }},
    };
}

QWidget* buildRootShell(ProviderContainer& container, QWidget* pageHost, QWidget* parent)
{
    return new RootNavigationPage(container, pageHost, parent);
}

} // namespace korvane
