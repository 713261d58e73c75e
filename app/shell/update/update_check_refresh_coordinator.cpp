#include "shell/update/update_check_refresh_coordinator.h"

#include "shell/update/keyboard_status_source.h"
#include "shell/update/update_check.h"
#include "state/provider_container.h"

namespace korvane {

UpdateCheckRefreshCoordinator::UpdateCheckRefreshCoordinator(ProviderContainer& container)
    : UpdateCheckRefreshCoordinator(container.read<KeyboardStatusSource>(), container.read<UpdateCheck>())
{
}

UpdateCheckRefreshCoordinator::UpdateCheckRefreshCoordinator(KeyboardStatusSource& source, UpdateCheck& updateCheck)
    : source_(source)
    , updateCheck_(updateCheck)
{
    connect(&source_, &KeyboardStatusSource::changed, this, [this] { onState(source_.current()); });
    // Fires at once with the state there is.
    onState(source_.current());
}

bool UpdateCheckRefreshCoordinator::statusChanged(const std::optional<ConnectedKeyboard>& previous,
    const ConnectedKeyboard& next)
{
    if (!previous)
        return true;
    if (!next.isOnline)
        return false;
    if (!previous->isOnline)
        return true;
    return previous->productCode != next.productCode || previous->appVersionLeft != next.appVersionLeft;
}

void UpdateCheckRefreshCoordinator::onState(const std::optional<ConnectedKeyboard>& next)
{
    const auto previous = std::exchange(previous_, next);
    // No data: nothing to check with; a pending force waits for the next data.
    if (!next)
        return;
    const bool force = std::exchange(forceNextCheck_, false);
    if (force || statusChanged(previous, *next))
        updateCheck_.checkWithStatus(*next);
}

void UpdateCheckRefreshCoordinator::refresh()
{
    forceNextCheck_ = true;
    const auto known = source_.current();
    source_.refresh();
    // The re-polling state still stands for the status known before the refresh, so the forced
    // check runs with it now. A source that already reported such a state used the flag up.
    if (forceNextCheck_ && known)
        onState(known);
}

} // namespace korvane
