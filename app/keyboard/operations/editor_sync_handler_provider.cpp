#include "keyboard/operations/editor_sync_handler.h"

#include "keyboard/operations/app_async_operation_controller.h"
#include "state/editor_service.h"
#include "state/provider_container.h"

namespace korvane {

EditorSyncHandler::EditorSyncHandler(ProviderContainer& container)
    : EditorSyncHandler(container.read<AppAsyncOperationController>(),
                        [&container]() -> EditorService& { return container.read<EditorService>(); }) {}

}  // namespace korvane
