#include "editor/drawing/keycap_texts_source.h"

#include "log/app_logger.h"
#include "model/keyboard_error.h"
#include "model/keys/key_name_map.h"
#include "model/profile/keyboard_model.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "state/settings/key_name_selection.h"

namespace korvane {

FixedKeycapTextsSource::FixedKeycapTextsSource(const KeyNameMap& keyNames, const KorvaneSpec* spec)
    : keyNames_(keyNames)
    , spec_(spec)
{
}

KeycapContent FixedKeycapTextsSource::contentOf(const Behavior& behavior) const
{
    return keycapContentOf(behavior, keyNames_, spec_);
}

const KorvaneSpec* loadedModelSpec(const ConfigViewState& view)
{
    if (!view.loadedAt) {
        return nullptr;
    }
    try {
        return &findKeyboardModel(view.config.firmware().productCode()).profile.spec();
    } catch (const KeyboardError& error) {
        // Keycaps refresh from signal handlers, where an exception would end the process.
        appLogger().warning("Keycaps are drawn without parameter checks", error);
        return nullptr;
    }
}

LoadedConfigKeycapTextsSource::LoadedConfigKeycapTextsSource(ProviderContainer& container)
    : container_(container)
    // Watched before the view state is: on a load the map is re-derived before refresh() reads it.
    , keymap_(container.watch<I18nKeymap>())
{
    connect(keymap_.get(), &Notifier::changed, this, [this] { refresh(); });
    connect(&container_.read<KorvaneConfigViewState>(), &Notifier::changed, this, [this] { refresh(); });
    spec_ = loadedModelSpec(container_.read<KorvaneConfigViewState>().value());
}

LoadedConfigKeycapTextsSource::~LoadedConfigKeycapTextsSource() = default;

KeycapContent LoadedConfigKeycapTextsSource::contentOf(const Behavior& behavior) const
{
    static const KeyNameMap noNames;
    return keycapContentOf(behavior, keymap_->hasValue() ? keymap_->value() : noNames, spec_);
}

void LoadedConfigKeycapTextsSource::refresh()
{
    spec_ = loadedModelSpec(container_.read<KorvaneConfigViewState>().value());
    emit changed();
}

} // namespace korvane
