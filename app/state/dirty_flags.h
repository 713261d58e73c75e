#pragma once

#include "state/notifier.h"
#include "state/selected_value.h"

#include <memory>

namespace korvane {

class DeviceConfigEditor;
class LayersEditor;
class MacrosEditor;
class ProviderContainer;

// Whether unsaved edits exist, for the command bars, the menus and the shell. All auto-disposed.

// Some layer key was edited (the history is not empty).
class LayerMapIsDirty : public SelectedValue<LayersEditor, bool> {
public:
    static constexpr const char* providerName = "layerMapIsDirtyProvider";
    static constexpr bool autoDispose = true;
    explicit LayerMapIsDirty(ProviderContainer& container);
};

// Some loaded macro differs from its edited copy.
class MacroIsDirty : public SelectedValue<MacrosEditor, bool> {
public:
    static constexpr const char* providerName = "macroIsDirtyProvider";
    static constexpr bool autoDispose = true;
    explicit MacroIsDirty(ProviderContainer& container);
};

// The edited device settings differ from the loaded ones.
class DeviceConfigIsDirty : public SelectedValue<DeviceConfigEditor, bool> {
public:
    static constexpr const char* providerName = "deviceConfigIsDirtyProvider";
    static constexpr bool autoDispose = true;
    explicit DeviceConfigIsDirty(ProviderContainer& container);
};

class EditKeymapIsDirty : public DerivedValue<bool> {
public:
    static constexpr const char* providerName = "editKeymapIsDirtyProvider";
    static constexpr bool autoDispose = true;
    explicit EditKeymapIsDirty(ProviderContainer& container);

private:
    void derive();

    std::shared_ptr<LayerMapIsDirty> layers_;
    std::shared_ptr<MacroIsDirty> macros_;
};

// Any editor holds edits.
class EditStateIsDirty : public DerivedValue<bool> {
public:
    static constexpr const char* providerName = "editStateIsDirtyProvider";
    static constexpr bool autoDispose = true;
    explicit EditStateIsDirty(ProviderContainer& container);

private:
    void derive();

    std::shared_ptr<EditKeymapIsDirty> keymap_;
    std::shared_ptr<DeviceConfigIsDirty> device_;
};

} // namespace korvane
