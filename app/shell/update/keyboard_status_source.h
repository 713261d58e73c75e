#pragma once

// moc cannot parse <compare> and <concepts>, which the version records pull in.
#ifndef Q_MOC_RUN
#include "shell/update/update_comparison.h"
#endif
#include "state/notifier.h"

#include <optional>

namespace korvane {

// The update check's view of the online poll: the last status as the comparison reads it, none
// while the poll has no data (first poll running, or the stream failed). `changed` follows every
// new state; `refresh` restarts the poll at once.
class KeyboardStatusSource : public Notifier {
public:
    static constexpr const char* providerName = "updateCheckKeyboardStatusSource";

    virtual std::optional<ConnectedKeyboard> current() const = 0;
    virtual void refresh() = 0;
};

} // namespace korvane
