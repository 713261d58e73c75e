#pragma once

#include "model/behavior/behavior.h"
#include "model/edit/key_position.h"
#include "model/edit/layers_edit_state.h"
#include "state/layer_key_listeners.h"
#include "state/notifier.h"

namespace korvane {

class KorvaneConfigNotifier;
class ProviderContainer;

// Edits the loaded configuration's layers key by key, with undo in the order of the edits.
// The base is never touched; watch one key through the per-key providers (layer_key_providers.h).
class LayersEditor : public StateNotifier<LayersEditState> {
public:
    static constexpr const char* providerName = "layersEditorProvider";

    explicit LayersEditor(ProviderContainer& container);

    // Takes the loaded configuration's layers as the base, with no edits. Called by the editor service only.
    void resetFromConfig();
    // Pushes the behavior on the key's stack. Refused with a warning once the history is full;
    // a missing layer or index is a range error and changes nothing.
    void edit(const KeyPosition& position, const Behavior& behavior);
    // Takes back the newest edit; nothing to undo does nothing.
    void undo();
    // Drops every edit and keeps the base.
    void discard();

    // For the per-key providers: called after `changed` for each key whose stack was renewed, and
    // for every key when the base was replaced.
    LayerKeyListeners& keyListeners() { return keyListeners_; }

private:
    void replace(LayersEditState next);

    KorvaneConfigNotifier& config_;
    LayerKeyListeners keyListeners_;
};

} // namespace korvane
