#pragma once

#include <QFuture>
#include <QTest>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "keyboard/files/file_dialogs.h"
#include "support/log_capture.h"

namespace opstest {

// Answers the dialogs from a script: a path, or none for a dialog closed without a choice.
class ScriptedFileDialogs : public korvane::FileDialogs {
public:
    void answerSave(std::optional<QString> path) { saveAnswers_.push_back(std::move(path)); }
    void answerOpen(std::optional<QString> path) { openAnswers_.push_back(std::move(path)); }

    QFuture<std::optional<QString>> chooseSaveLocation(const korvane::FileTypeGroup& type,
        const QString& suggestedName) override;
    QFuture<std::optional<QString>> chooseFileToOpen(const korvane::FileTypeGroup& type) override;

    int saveDialogsShown = 0;
    int openDialogsShown = 0;
    QString lastSuggestedName;
    korvane::FileTypeGroup lastType;

private:
    std::deque<std::optional<QString>> saveAnswers_;
    std::deque<std::optional<QString>> openAnswers_;
};

// Spins the event loop until the future is done; false when it did not finish in time.
template <class T>
[[nodiscard]] bool waitFor(const QFuture<T>& future, int timeoutMs = 20000)
{
    return QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs);
}

} // namespace opstest
