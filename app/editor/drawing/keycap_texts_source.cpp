#include "editor/drawing/keycap_texts_source.h"

#include "log/app_logger.h"
#include "model/keyboard_error.h"
#include "model/keys/key_name_map.h"
#include "model/profile/keyboard_model.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "state/settings/app_keyboard.h"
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
    connect(&container_.read<AppKeyboard>(), &Notifier::changed, this, [this] {
        if (aheadModel_ && !keymap_->hasValue())
            refresh();
    });
    spec_ = loadedModelSpec(container_.read<KorvaneConfigViewState>().value());
    shownNames_ = std::make_unique<KeyNameMap>(keyNames());
}

LoadedConfigKeycapTextsSource::~LoadedConfigKeycapTextsSource() = default;

const KeyNameMap& LoadedConfigKeycapTextsSource::keyNames() const
{
    static const KeyNameMap noNames;
    if (keymap_->hasValue())
        return keymap_->value();
    if (aheadModel_)
        return selectKeyNameMap(container_.read<AppKeyboard>().state(), aheadModel_->profile.modelType());
    return noNames;
}

KeycapContent LoadedConfigKeycapTextsSource::contentOf(const Behavior& behavior) const
{
    return keycapContentOf(behavior, keyNames(), spec_);
}

void LoadedConfigKeycapTextsSource::drawAheadFor(const KeyboardModel& model)
{
    if (aheadModel_ == &model)
        return;
    aheadModel_ = &model;
    refresh();
}

void LoadedConfigKeycapTextsSource::refresh()
{
    const ConfigViewState& view = container_.read<KorvaneConfigViewState>().value();
    const KorvaneSpec* spec = view.loadedAt || !aheadModel_ ? loadedModelSpec(view) : &aheadModel_->profile.spec();
    const KeyNameMap& names = keyNames();
    // A load and its key-name map both report; the keys need to hear once, and not at all when
    // they were drawn ahead for this very model.
    if (spec == spec_ && names == *shownNames_)
        return;
    spec_ = spec;
    *shownNames_ = names;
    emit changed();
}

} // namespace korvane
