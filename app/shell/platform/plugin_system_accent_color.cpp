/*
 * Connects the accent colour to a platform channel. The constructor turns the channel's
 * "accentColorChanged" event into accentChanged. reload asks the channel for the current colour
 * and stores it through setAccent.
 */
#include "plugin_system_accent_color.h"

#include "shell/platform/platform_channel.h"

namespace korvane {

PluginSystemAccentColor::PluginSystemAccentColor(PlatformChannel* channel)
    : channel_(channel)
{
    if (!channel_)
        return;
    channel_->onEvent([this](const QString& name, const QVariantList& arguments) {
        if (name == "accentColorChanged" && !arguments.isEmpty())
            emit accentChanged(arguments.first().value<QColor>());
    });
}

void PluginSystemAccentColor::reload()
{
    if (!channel_)
        return;
    QVariant answer = channel_->invoke("accentColor");
    // No answer keeps the accent it had.
    if (answer.isValid())
        setAccent(answer.value<QColor>());
}

} // namespace korvane
