/*
 * Wires the notifier to the container's online stream, its loaded-config notifier and the
 * operation controller.
 */
#include "keyboard/online/session_status_notifier.h"

#include "keyboard/online/online_status_stream.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"

namespace korvane {

// The controller is passed as its StateNotifier base, so the session notifier sees only the
// controller's operation state.
SessionStatusNotifier::SessionStatusNotifier(ProviderContainer& container)
    : SessionStatusNotifier(container.read<OnlineStatusStream>(), container.read<KorvaneConfigNotifier>(),
        container.read<AppAsyncOperationController>())
{
}

} // namespace korvane
