/*
 * Backs PreferenceStore with a platform channel: each get and each set is one invoke on the host.
 * At construction the host is asked once which settings file it refused and why; the answer is
 * kept for refusal() and logged.
 */
#include "plugin_preference_store.h"

#include "shell/platform/platform_channel.h"
#include "state/settings/settings_entry.h"

namespace korvane {

namespace {

std::optional<PreferenceStoreRefusal> refusalOf(const QVariant& answer)
{
    const QVariantMap map = answer.toMap();
    const QString file = map.value("file").toString();
    // An answer with no file, including an invalid answer, means nothing was refused.
    if (file.isEmpty())
        return std::nullopt;
    using Reason = PreferenceStoreRefusal::Reason;
    const QString reason = map.value("reason").toString();
    // Any reason not matched below, including a missing one, counts as notRegular.
    Reason kind = Reason::notRegular;
    if (reason == "tooLarge")
        kind = Reason::tooLarge;
    else if (reason == "fifo")
        kind = Reason::fifo;
    else if (reason == "folder")
        kind = Reason::folder;
    else if (reason == "unreadable")
        kind = Reason::unreadable;
    else if (reason == "unwritable")
        kind = Reason::unwritable;
    return PreferenceStoreRefusal{file.toStdString(), kind};
}

} // namespace

PluginPreferenceStore::PluginPreferenceStore(PlatformChannel& channel)
    : channel_(channel)
    , refusal_(refusalOf(channel.invoke("refusedSettingsFile")))
{
    if (refusal_)
        logPreferenceStoreRefusal(*refusal_);
}

std::optional<std::string> PluginPreferenceStore::getString(const std::string& key) const
{
    QVariant value = channel_.invoke("getString", {QString::fromStdString(key)});
    // Anything other than a string answer, such as a missing key or a gone channel, reads as no
    // value.
    if (!value.isValid() || value.isNull() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString().toStdString();
}

void PluginPreferenceStore::setString(const std::string& key, const std::string& value)
{
    // The answer is ignored, so a failed write is not reported.
    channel_.invoke("setString", {QString::fromStdString(key), QString::fromStdString(value)});
}

} // namespace korvane
