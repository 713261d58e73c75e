#pragma once

#include <optional>

#include "keyboard/online/session_status.h"
#include "keyboard/operations/app_operation_state.h"
#include "model/korvane_config.h"
#include "state/notifier.h"

namespace korvane {

class KorvaneConfigNotifier;
class OnlineStatusStream;
class ProviderContainer;

// Derives the session flags from the online poll, the loaded configuration and the running
// operation. Only its three listeners change the status.
class SessionStatusNotifier : public StateNotifier<SessionStatus> {
public:
    static constexpr const char* providerName = "sessionStatusProvider";

    explicit SessionStatusNotifier(ProviderContainer& container);
    SessionStatusNotifier(OnlineStatusStream& online, KorvaneConfigNotifier& config,
        OperationStateNotifier& operations);

private:
    void recompute(const OnlineStatus& online, const std::optional<KorvaneConfig>& config);

    OnlineStatusStream& online_;
    KorvaneConfigNotifier& config_;
    OperationStateNotifier& operations_;
};

} // namespace korvane
