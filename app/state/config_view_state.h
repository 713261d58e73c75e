#pragma once

#include "model/korvane_config.h"
#include "state/notifier.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace korvane {

class KorvaneConfigNotifier;
class ProviderContainer;

// What screens watch instead of the optional loaded configuration.
struct ConfigViewState {
    // When this view was derived from a loaded configuration; none when nothing is loaded.
    std::optional<QDateTime> loadedAt;
    // The loaded configuration, or the empty one.
    KorvaneConfig config;
};

// A new view state for every load, also of an identical configuration: watchers compare by identity.
class KorvaneConfigViewState : public Notifier {
public:
    static constexpr const char* providerName = "korvaneConfigViewStateProvider";

    explicit KorvaneConfigViewState(ProviderContainer& container);

    const ConfigViewState& value() const { return *value_; }
    // Identity of the current value: a new pointer for each derivation.
    std::shared_ptr<const ConfigViewState> valueRef() const { return value_; }

private:
    void derive();

    KorvaneConfigNotifier& config_;
    std::shared_ptr<const ConfigViewState> value_;
};

} // namespace korvane
