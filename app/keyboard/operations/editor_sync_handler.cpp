/*
 * Watches the operation state and, when a new finished result appears, queues a reset of the
 * editors that match the operation's part. Each state is compared with the one just before it.
 * Loading states, error states and repeated notices of the same result therefore trigger nothing.
 */
#include "keyboard/operations/editor_sync_handler.h"

#include <QMetaObject>

#include "state/editor_service.h"

namespace korvane {

EditorSyncHandler::EditorSyncHandler(OperationStateNotifier& operations,
    std::function<EditorService&()> editorService,
    std::function<void()> anotherConfig)
    : operations_(operations)
    , editorService_(std::move(editorService))
    , anotherConfig_(std::move(anotherConfig))
    , previous_(operations.state())
{
    // Not called for the current value: only operations that finish from now on count.
    connect(&operations_, &Notifier::changed, this, &EditorSyncHandler::onStateChanged);
}

void EditorSyncHandler::onStateChanged()
{
    // The stored state is replaced before any early return, so every change is compared with the
    // one directly before it.
    const AppOperationState previous = previous_;
    previous_ = operations_.state();
    const AppOperationResult* next = previous_.finishedResult();
    // Loading and error states expose no finished result.
    if (!next)
        return;
    // Only a data state that follows another data state with the same completion time is skipped.
    // A loading state hides the previous result, so every run that finishes counts.
    if (const AppOperationResult* before = previous.finishedResult(); before && before->completedAt == next->completedAt)
        return;
    const AppOperationType type = next->operationType;
    // After the listener returns, before the screens handle their next event.
    QMetaObject::invokeMethod(
        this,
        [this, type] {
            // The service is fetched when the queued call runs, not when the change is seen.
            EditorService& editors = editorService_();
            // Selections are reset before the editors are refilled, and only when a callback was
            // given.
            if ((type == AppOperationType::loadConfigAll || type == AppOperationType::loadFile) && anotherConfig_)
                anotherConfig_();
            // Whole-config types reset all editors, keymap types only the keymap editors, and
            // device config types only the device config editor. A type not listed here resets
            // nothing.
            switch (type) {
            case AppOperationType::loadConfigAll:
            case AppOperationType::flushConfigAll:
            case AppOperationType::loadFile:
            case AppOperationType::saveToFile:
            case AppOperationType::manufactoryResetAll:
                editors.resetAllEditors();
                break;
            case AppOperationType::loadKeymap:
            case AppOperationType::flushKeymap:
            case AppOperationType::manufactoryResetKeymap:
                editors.resetKeymapEditors();
                break;
            case AppOperationType::loadDeviceConfig:
            case AppOperationType::flushDeviceConfig:
            case AppOperationType::manufactoryResetDeviceConfig:
                editors.resetDeviceConfigEditor();
                break;
            }
        },
        Qt::QueuedConnection);
}

} // namespace korvane
