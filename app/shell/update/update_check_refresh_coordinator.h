#pragma once

// moc cannot parse <compare> and <concepts>, which the version records pull in.
#ifndef Q_MOC_RUN
#include "shell/update/update_comparison.h"
#endif
#include "state/notifier.h"

#include <optional>

namespace korvane {

class KeyboardStatusSource;
class ProviderContainer;
class UpdateCheck;

// updateCheckRefreshCoordinatorProvider: starts an automatic update check when the online poll
// brings something new (the first result, a reconnection, another model or left firmware), and
// once right after a refresh. Its own value is always 0; the navigation shell keeps it alive.
class UpdateCheckRefreshCoordinator : public Notifier {
    Q_OBJECT

public:
    static constexpr const char* providerName = "updateCheckRefreshCoordinatorProvider";

    explicit UpdateCheckRefreshCoordinator(ProviderContainer& container);
    UpdateCheckRefreshCoordinator(KeyboardStatusSource& source, UpdateCheck& updateCheck);

    int state() const { return 0; }
    bool forceNextCheck() const { return forceNextCheck_; }

    // Whether a poll state that carries `next` starts a check, given the one before it.
    static bool statusChanged(const std::optional<ConnectedKeyboard>& previous, const ConnectedKeyboard& next);

    // The status card's refresh: the next state checks whatever it brings, and the poll restarts.
    void refresh();

private:
    void onState(const std::optional<ConnectedKeyboard>& next);

    KeyboardStatusSource& source_;
    UpdateCheck& updateCheck_;
    std::optional<ConnectedKeyboard> previous_;
    bool forceNextCheck_ = false;
};

} // namespace korvane
