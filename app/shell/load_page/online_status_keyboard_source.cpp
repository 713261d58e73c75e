/*
 * Adapts the online status stream to the keyboard status source the update check reads: it passes
 * on the stream's change notice and turns the stream's latest result into a ConnectedKeyboard, or
 * into nothing.
 */
#include "shell/load_page/online_status_keyboard_source.h"

#include "keyboard/online/online_status_stream.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"
#include "state/provider_container.h"

namespace korvane {

OnlineStatusKeyboardSource::OnlineStatusKeyboardSource(ProviderContainer& container)
    : stream_(container.read<OnlineStatusStream>())
{
    // Each change of the stream is re-emitted as this source's own change, so listeners read
    // current() again.
    connect(&stream_, &Notifier::changed, this, &Notifier::changed);
}

std::optional<ConnectedKeyboard> OnlineStatusKeyboardSource::current() const
{
    const auto& latest = stream_.latest();
    // No result yet and a failed poll both give no keyboard at all, rather than an offline one.
    if (!latest || stream_.error())
        return std::nullopt;
    ConnectedKeyboard keyboard;
    keyboard.isOnline = latest->isOnline();
    // An offline keyboard carries only isOnline; product code, version and model name stay at
    // their defaults.
    if (!keyboard.isOnline)
        return keyboard;
    keyboard.productCode = latest->firmwareInfo().productCode();
    keyboard.appVersionLeft = latest->firmwareInfo().appVersionLeft();
    try {
        const KeyboardModel& model = findKeyboardModel(keyboard.productCode);
        keyboard.modelName = model.profile.modelType() == KorvaneModelType::us ? "KORVANE_US" : "KORVANE_JIS";
    } catch (const KeyboardError&) {
        // An unknown product matches no published firmware; the name stays empty.
    }
    return keyboard;
}

void OnlineStatusKeyboardSource::refresh()
{
    stream_.refresh();
}

} // namespace korvane
