/*
 * Derives a shared, immutable view of the optional loaded configuration and emits only when the
 * derived pointer changes.
 */
#include "state/config_view_state.h"

#include "state/korvane_config_notifier.h"
#include "state/provider_container.h"

namespace korvane {

namespace {

const std::shared_ptr<const ConfigViewState>& notLoaded()
{
    // A single shared not-loaded instance, so repeated empty states keep the same pointer and do
    // not emit.
    static const auto constant = std::make_shared<const ConfigViewState>();
    return constant;
}

} // namespace

KorvaneConfigViewState::KorvaneConfigViewState(ProviderContainer& container)
    : config_(container.read<KorvaneConfigNotifier>())
{
    derive();
    connect(&config_, &Notifier::changed, this, [this] {
        const auto previous = value_;
        derive();
        if (value_ != previous)
            emit changed();
    });
}

void KorvaneConfigViewState::derive()
{
    const auto& config = config_.state();
    // A loaded configuration always gets a fresh pointer, so every load emits, even an identical
    // one.
    value_ = config ? std::make_shared<const ConfigViewState>(ConfigViewState{QDateTime::currentDateTime(), *config})
                    : notLoaded();
}

} // namespace korvane
