/*
 * Builds a mod-tap editor from two KeyFields, one for the held key and one for the tapped key,
 * each with its own caption and placeholder.
 */
#include "editor/param_editors/mod_tap_editor.h"

#include "model/behavior/key_behaviors.h"

#include <QVBoxLayout>

namespace korvane {

ModTapEditor::ModTapEditor(std::shared_ptr<const KeyNameMap> keys, BehaviorPtr behavior, BehaviorChanged onChanged,
    QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
{
    // Called by each callback when it fires, so a change to one key carries the other key as last
    // set. Example: once the tap key is B, a mod change still publishes tap B.
    const auto current = [this]() -> const ModTapBehavior& { return as<ModTapBehavior>(); };
    // keys is copied rather than moved, because both fields use the same map.
    mod_ = new KeyField(
        keys, current().mod(), {"Mod Keycode", "Type a Mod Keycode", 4},
        [this, current](std::int64_t code) { publish(current().withMod(current().mod().withCode(code))); },
        [this, current](std::int64_t mods) { publish(current().withMod(current().mod().withMods(mods))); }, this);
    tap_ = new KeyField(
        keys, current().tap(), {"Tap Keycode", "Type a Tap Keycode", 4},
        [this, current](std::int64_t code) { publish(current().withTap(current().tap().withCode(code))); },
        [this, current](std::int64_t mods) { publish(current().withTap(current().tap().withMods(mods))); }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mod_);
    layout->addSpacing(32);
    layout->addWidget(tap_);
}

} // namespace korvane
