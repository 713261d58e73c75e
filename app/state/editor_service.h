#pragma once

#include "model/device_config.h"
#include "model/keymap.h"

namespace korvane {

class DeviceConfigEditor;
class LayersEditor;
class MacrosEditor;
class ProviderContainer;

// The bridge between the editors and the operations: merges the edits into what an operation
// writes, and refills the editors from the loaded configuration after an operation finished.
class EditorService {
public:
    static constexpr const char* providerName = "editorServiceProvider";

    explicit EditorService(ProviderContainer& container);

    // The keymap as edited; reads the editors, changes nothing, never fails.
    Keymap mergeKeymap() const;
    DeviceConfig mergeDeviceConfig() const;

    // Only the editor sync handler calls these. A reported failure is logged and stops the
    // remaining editors; a programming error propagates.
    void resetAllEditors();
    void resetKeymapEditors();
    void resetDeviceConfigEditor();

private:
    ProviderContainer& container_;
};

} // namespace korvane
