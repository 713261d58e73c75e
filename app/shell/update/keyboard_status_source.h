#pragma once

#include "state/notifier.h"

// moc cannot parse <compare> and <concepts>, which the version records pull in.
#ifndef Q_MOC_RUN
#include "shell/update/update_comparison.h"
#endif

#include <optional>

namespace korvane {

class OnlineStatusStream;
class ProviderContainer;

// The update check's view of the online poll (onlineStatusStreamProvider): the last status as the
// comparison reads it, none while the poll has no data (first poll running, or the stream
// failed). `changed` follows every new state; `refresh` restarts the poll at once.
class KeyboardStatusSource : public Notifier {
public:
    static constexpr const char* providerName = "updateCheckKeyboardStatusSource";

    explicit KeyboardStatusSource(ProviderContainer& container);
    explicit KeyboardStatusSource(OnlineStatusStream& stream);

    virtual std::optional<ConnectedKeyboard> current() const;
    virtual void refresh();

protected:
    // For sources that are not the online poll (tests).
    KeyboardStatusSource() = default;

private:
    OnlineStatusStream* stream_ = nullptr;
};

} // namespace korvane
