/*
 * Registers the plug-in on the "korvane_hid" channel and answers its calls: "getPlatformVersion"
 * gets the platform's name and version, any other method gets the not-implemented marker.
 */
#include "korvane_hid_plugin.h"

#include "korvane_hid_anchor.h"

#include <QString>
#include <QSysInfo>

namespace korvane::host {

void KorvaneHidPlugin::registerWithRegistrar(PluginRegistrar& registrar)
{
    // The call itself is what matters: it keeps the anchor, and with it the library, linked.
    (void)korvane_hid_anchor_symbols();
    MethodChannel channel(registrar.messenger(), channelName);
    // The channel object is temporary; the handler stored in the messenger owns the plug-in
    // through this captured shared pointer.
    auto plugin = std::make_shared<KorvaneHidPlugin>();
    channel.setMethodCallHandler([plugin](const std::string& method) { return plugin->handle(method); });
}

MethodResult KorvaneHidPlugin::handle(const std::string& method) const
{
    if (method == "getPlatformVersion")
        return MethodResult::success(platformVersion());
    return MethodResult::notImplementedMarker();
}

std::string KorvaneHidPlugin::platformVersion()
{
#ifdef Q_OS_MACOS
    return "macOS " + QSysInfo::productVersion().toStdString();
#else
    return "Linux " + QSysInfo::kernelVersion().toStdString();
#endif
}

} // namespace korvane::host
