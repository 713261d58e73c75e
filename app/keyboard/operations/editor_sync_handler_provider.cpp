/*
 * Builds the handler from the container's operation controller and editor service, with a callback
 * that puts the current layer and macro selections back to 0.
 */
#include "keyboard/operations/editor_sync_handler.h"

#include "keyboard/operations/app_async_operation_controller.h"
#include "state/editor_selections.h"
#include "state/editor_service.h"
#include "state/provider_container.h"

namespace korvane {

EditorSyncHandler::EditorSyncHandler(ProviderContainer& container)
    : EditorSyncHandler(
        container.read<AppAsyncOperationController>(),
        [&container]() -> EditorService& { return container.read<EditorService>(); },
        [&container] {
            // Watching builds an unwatched selection afresh at 0; it goes again at once.
            if (auto layer = container.watch<CurrentLayerIndex>(); layer->state() != 0)
                layer->set(0);
            // The macro selection follows the same rule as the layer. It is set only when it is
            // not already 0.
            if (auto macro = container.watch<CurrentMacroIndex>(); macro->state() != 0)
                macro->set(0);
        })
{
}

} // namespace korvane
