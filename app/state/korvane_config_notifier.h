#pragma once

#include "model/korvane_config.h"
#include "state/notifier.h"

#include <optional>

namespace korvane {

class ProviderContainer;

// The configuration last loaded from the keyboard, a file or a preset; none before the first load.
// Every editor takes its content from here when it resets.
class KorvaneConfigNotifier : public StateNotifier<std::optional<KorvaneConfig>> {
public:
    static constexpr const char* providerName = "korvaneConfigProvider";

    explicit KorvaneConfigNotifier(ProviderContainer&) { }

    // Only the operation controller calls this, with what the keyboard or the file now holds.
    void setFromOperation(std::optional<KorvaneConfig> config) { setState(std::move(config)); }
};

} // namespace korvane
