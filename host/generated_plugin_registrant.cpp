#include "generated_plugin_registrant.h"

#include "app_view_controller.h"
#include "host_plugins.h"
#include "main_window.h"

#include "korvane_hid_plugin.h"

namespace korvane::host {

// Every plug-in of the host, in its fixed order. The application calls no channel of three of them
// (file selector, screen retriever, URL launcher: it uses Qt's own dialogs, screens and URL opening);
// they are registered all the same, as the host has always offered them.
void RegisterGeneratedPlugins(AppViewController& registry, MainWindow& window)
{
    FileSelectorPlugin::registerWithRegistrar(registry.registrarForPlugin("FileSelectorPlugin"));
    PackageInfoPlugin::registerWithRegistrar(registry.registrarForPlugin("FPPPackageInfoPlusPlugin"));
    ScreenRetrieverPlugin::registerWithRegistrar(registry.registrarForPlugin("ScreenRetrieverPlugin"));
    SharedPreferencesPlugin::registerWithRegistrar(registry.registrarForPlugin("SharedPreferencesPlugin"));
    SystemThemePlugin::registerWithRegistrar(registry.registrarForPlugin("SystemThemePlugin"));
    UrlLauncherPlugin::registerWithRegistrar(registry.registrarForPlugin("UrlLauncherPlugin"));
    registry.registrarForPlugin(KorvaneHidPlugin::registeredName);
    PluginRegistrar hidRegistrar(KorvaneHidPlugin::registeredName, registry.messenger());
    KorvaneHidPlugin::registerWithRegistrar(hidRegistrar);
    WindowManagerPlugin::registerWithRegistrar(registry.registrarForPlugin("WindowManagerPlugin"), window);
}

} // namespace korvane::host
