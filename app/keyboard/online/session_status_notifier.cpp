/*
 * Keeps the session status current. A new online status or a config change recomputes every flag
 * from both sources, while an operation change only sets disableOperation on the status already
 * held. The constructor runs the online listener once, so a status polled before construction
 * counts at once.
 */
#include "keyboard/online/session_status_notifier.h"

#include "keyboard/online/online_status_stream.h"
#include "log/app_logger.h"
#include "state/korvane_config_notifier.h"

namespace korvane {

SessionStatusNotifier::SessionStatusNotifier(OnlineStatusStream& online, KorvaneConfigNotifier& config,
    OperationStateNotifier& operations)
    : online_(online)
    , config_(config)
    , operations_(operations)
{
    // Loading and error states of the stream change nothing; only new statuses count.
    auto onOnline = [this] {
        if (online_.latest() && !online_.error())
            recompute(*online_.latest(), config_.state());
    };
    connect(&online_, &Notifier::changed, this, onOnline);
    connect(&config_, &Notifier::changed, this, [this] {
        if (!config_.state())
            appLogger().warning("config is null");
        // Reuses the online status held here, not the stream's latest, so a config change never
        // brings in a status that the online listener skipped.
        recompute(state().online, config_.state());
    });
    connect(&operations_, &Notifier::changed, this, [this] {
        SessionStatus next = state();
        // Only this flag changes; the other flags stay as last recomputed. It is true exactly
        // while the controller's state is loading.
        next.flags.disableOperation = operations_.state().isLoading();
        setState(next);
    });
    onOnline();
}

void SessionStatusNotifier::recompute(const OnlineStatus& online, const std::optional<KorvaneConfig>& config)
{
    SessionFlags flags;
    flags.korvaneIsOnline = online.isOnline();
    // A config equal to a default KorvaneConfig counts as not loaded, just as a missing one does.
    flags.configIsLoaded = config && !(*config == KorvaneConfig());
    // The product codes are compared only when a config is loaded and the keyboard is online. For
    // example, loaded code 5 with the keyboard reporting 6 gives true, while offline gives false.
    flags.modelMismatch = flags.configIsLoaded && online.isOnline() && config->firmware().productCode() != online.firmwareInfo().productCode();
    // An offline keyboard or a mismatched model leaves only editing.
    flags.editOnly = flags.modelMismatch || !online.isOnline();
    // Any recompute enables the commands again until the controller's state next changes.
    flags.disableOperation = false;
    setState(SessionStatus{online, flags});
}

} // namespace korvane
