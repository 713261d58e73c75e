#pragma once

#include <functional>

#include "keyboard/operations/app_operation_state.h"
#include "state/notifier.h"

namespace korvane {

class EditorService;
class ProviderContainer;

// Refills the editors from the loaded configuration after every finished operation, exactly
// those whose part the operation may have replaced. A failed operation leaves the edits alone.
class EditorSyncHandler : public Notifier {
 public:
  static constexpr const char* providerName = "editorSyncHandlerProvider";

  explicit EditorSyncHandler(ProviderContainer& container);
  EditorSyncHandler(OperationStateNotifier& operations, std::function<EditorService&()> editorService);

 private:
  void onStateChanged();

  OperationStateNotifier& operations_;
  std::function<EditorService&()> editorService_;
  AppOperationState previous_;
};

}  // namespace korvane
