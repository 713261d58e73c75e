#pragma once

#include "model/edit/edit_view_type.h"
#include "state/notifier.h"

namespace korvane {

class ProviderContainer;

// The keymap page's tab; kept for the whole process.
class CurrentView : public StateNotifier<EditViewType> {
public:
    static constexpr const char* providerName = "currentViewProvider";
    explicit CurrentView(ProviderContainer&)
        : StateNotifier(EditViewType::layer)
    {
    }
    void set(EditViewType view) { setState(view); }
};

// The selected layer; auto-disposed, so it starts at 0 again once no screen watches it.
class CurrentLayerIndex : public StateNotifier<int> {
public:
    static constexpr const char* providerName = "currentLayerIndexProvider";
    static constexpr bool autoDispose = true;
    explicit CurrentLayerIndex(ProviderContainer&) { }
    void set(int layer) { setState(layer); }
};

// The selected macro; auto-disposed like the layer.
class CurrentMacroIndex : public StateNotifier<int> {
public:
    static constexpr const char* providerName = "currentMacroIndexProvider";
    static constexpr bool autoDispose = true;
    explicit CurrentMacroIndex(ProviderContainer&) { }
    void set(int macro) { setState(macro); }
};

} // namespace korvane
