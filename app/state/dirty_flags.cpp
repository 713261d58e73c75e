/*
 * Builds the dirty flags as a tree. Three leaf selectors read the editors, EditKeymapIsDirty ORs
 * the layers and macros flags, and EditStateIsDirty ORs the keymap flag with the device flag. Each
 * parent holds its children as shared pointers from watch, so they live as long as the parent.
 */
#include "state/dirty_flags.h"

#include "state/device_config_editor.h"
#include "state/layers_editor.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"

namespace korvane {

LayerMapIsDirty::LayerMapIsDirty(ProviderContainer& container)
    : SelectedValue(container.read<LayersEditor>(), [](const LayersEditor& e) { return !e.state().history().empty(); })
{
}

MacroIsDirty::MacroIsDirty(ProviderContainer& container)
    : SelectedValue(container.read<MacrosEditor>(), [](const MacrosEditor& e) { return e.state().isDirty(); })
{
}

DeviceConfigIsDirty::DeviceConfigIsDirty(ProviderContainer& container)
    : SelectedValue(container.read<DeviceConfigEditor>(), [](const DeviceConfigEditor& e) { return e.state().isDirty(); })
{
}

EditKeymapIsDirty::EditKeymapIsDirty(ProviderContainer& container)
    : layers_(container.watch<LayerMapIsDirty>())
    , macros_(container.watch<MacroIsDirty>())
{
    // Computed once before connecting, so the value is valid from construction; after that, a
    // change of either child recomputes it.
    derive();
    connect(layers_.get(), &Notifier::changed, this, &EditKeymapIsDirty::derive);
    connect(macros_.get(), &Notifier::changed, this, &EditKeymapIsDirty::derive);
}

void EditKeymapIsDirty::derive()
{
    update(layers_->value() || macros_->value());
}

EditStateIsDirty::EditStateIsDirty(ProviderContainer& container)
    : keymap_(container.watch<EditKeymapIsDirty>())
    , device_(container.watch<DeviceConfigIsDirty>())
{
    derive();
    connect(keymap_.get(), &Notifier::changed, this, &EditStateIsDirty::derive);
    connect(device_.get(), &Notifier::changed, this, &EditStateIsDirty::derive);
}

void EditStateIsDirty::derive()
{
    update(keymap_->value() || device_->value());
}

} // namespace korvane
