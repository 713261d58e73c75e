#pragma once

#include "method_channel.h"

#include <memory>
#include <string>

namespace korvane::host {

// The native side of the HID link: keeps the HID library's functions in the process and answers
// the "korvane_hid" channel.
class KorvaneHidPlugin {
public:
    static constexpr const char* registeredName = "KorvaneHidPlugin";
    static constexpr const char* channelName = "korvane_hid";

    // The one call the host makes; the channel keeps the plug-in for the life of the process.
    static void registerWithRegistrar(PluginRegistrar& registrar);

    MethodResult handle(const std::string& method) const;

    // "macOS " and the system's version on macOS; on Linux "Linux " and the kernel version.
    static std::string platformVersion();
};

} // namespace korvane::host
