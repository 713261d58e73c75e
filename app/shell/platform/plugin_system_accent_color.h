#pragma once

#include "shell/settings/system_accent_color.h"

namespace korvane {

class PlatformChannel;

// The operating system's accent colour from the host's "system_theme" plug-in.
class PluginSystemAccentColor final : public SystemAccentColor {
public:
    explicit PluginSystemAccentColor(PlatformChannel* channel);

    // False when the host offers no accent service; the default accent stays.
    bool available() const { return channel_ != nullptr; }
    void reload() override;

private:
    PlatformChannel* channel_;
};

} // namespace korvane
