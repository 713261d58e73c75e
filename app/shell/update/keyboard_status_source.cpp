/*
 * Adapts the online status stream for the update check. It forwards the stream's change signal as
 * its own and turns the latest status into a ConnectedKeyboard, or into none when the stream has
 * failed or has nothing yet.
 */
#include "shell/update/keyboard_status_source.h"

#include "keyboard/online/online_status_stream.h"
#include "keyboard/version/product_model_name.h"
#include "state/provider_container.h"

namespace korvane {

KeyboardStatusSource::KeyboardStatusSource(ProviderContainer& container)
    : KeyboardStatusSource(container.read<OnlineStatusStream>())
{
}

KeyboardStatusSource::KeyboardStatusSource(OnlineStatusStream& stream)
    : stream_(&stream)
{
    connect(stream_, &OnlineStatusStream::changed, this, &KeyboardStatusSource::changed);
}

std::optional<ConnectedKeyboard> KeyboardStatusSource::current() const
{
    // A stream that failed has no value, whatever it delivered before.
    if (!stream_ || stream_->error() || !stream_->latest())
        return std::nullopt;
    const OnlineStatus& status = *stream_->latest();
    const FirmwareInfo& firmware = status.firmwareInfo();
    // The product code and version are passed on even for an offline keyboard; only the model name
    // is left empty then.
    return ConnectedKeyboard{status.isOnline(), firmware.productCode(), firmware.appVersionLeft(),
        status.isOnline() ? productModelName(firmware.productCode()) : std::string()};
}

void KeyboardStatusSource::refresh()
{
    if (stream_)
        stream_->refresh();
}

} // namespace korvane
