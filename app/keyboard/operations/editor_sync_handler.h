#pragma once

#include <functional>

#include "keyboard/operations/app_operation_state.h"
#include "state/notifier.h"

namespace korvane {

class EditorService;
class ProviderContainer;

// Refills the editors from the loaded configuration after every finished operation, exactly
// those whose part the operation may have replaced. A failed operation leaves the edits alone.
// After a load of a whole configuration (keyboard, file or preset) it also calls `anotherConfig`,
// which puts the keymap page's layer and macro selections back to 0: they belong to the
// configuration they were picked in, and outlive page changes and writes of the same one.
class EditorSyncHandler : public Notifier {
public:
    static constexpr const char* providerName = "editorSyncHandlerProvider";

    explicit EditorSyncHandler(ProviderContainer& container);
    EditorSyncHandler(OperationStateNotifier& operations, std::function<EditorService&()> editorService,
        std::function<void()> anotherConfig = nullptr);

private:
    void onStateChanged();

    OperationStateNotifier& operations_;
    std::function<EditorService&()> editorService_;
    std::function<void()> anotherConfig_;
    AppOperationState previous_;
};

} // namespace korvane
