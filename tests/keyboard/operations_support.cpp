/*
 * Script-driven file dialogs that count each dialog shown, remember its type and suggested name,
 * and answer from queued paths in order. When the queue is empty they answer with no path, like a
 * dialog closed without a choice.
 */
#include "operations_support.h"

#include <QFuture>

namespace opstest {

QFuture<std::optional<QString>> ScriptedFileDialogs::chooseSaveLocation(const korvane::FileTypeGroup& type,
    const QString& suggestedName)
{
    ++saveDialogsShown;
    lastSuggestedName = suggestedName;
    lastType = type;
    std::optional<QString> answer;
    // Each queued answer is used once, front first.
    if (!saveAnswers_.empty()) {
        answer = saveAnswers_.front();
        saveAnswers_.pop_front();
    }
    return QtFuture::makeReadyFuture(answer);
}

QFuture<std::optional<QString>> ScriptedFileDialogs::chooseFileToOpen(const korvane::FileTypeGroup& type)
{
    ++openDialogsShown;
    lastType = type;
    std::optional<QString> answer;
    if (!openAnswers_.empty()) {
        answer = openAnswers_.front();
        openAnswers_.pop_front();
    }
    return QtFuture::makeReadyFuture(answer);
}

} // namespace opstest
