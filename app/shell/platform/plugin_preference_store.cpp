#include "plugin_preference_store.h"

#include "shell/platform/platform_channel.h"

namespace korvane {

std::optional<std::string> PluginPreferenceStore::getString(const std::string& key) const
{
    QVariant value = channel_.invoke("getString", {QString::fromStdString(key)});
    if (!value.isValid() || value.isNull() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString().toStdString();
}

void PluginPreferenceStore::setString(const std::string& key, const std::string& value)
{
    channel_.invoke("setString", {QString::fromStdString(key), QString::fromStdString(value)});
}

} // namespace korvane
