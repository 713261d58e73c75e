#pragma once

#include "model/edit/layers_edit_state.h"
#include "model/edit/macros_edit_state.h"
#include "model/keymap.h"

namespace korvane {

// The keymap as edited: each key's newest value, else its loaded one, and the edited macros.
// Never fails: a key without a loaded value (logged) becomes the undefined binding.
Keymap mergeKeymap(const LayersEditState& layers, const MacrosEditState& macros);

} // namespace korvane
