#pragma once

#include <QFuture>
#include <QTest>

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "keyboard/files/file_dialogs.h"
#include "log/app_logger.h"

namespace opstest {

// Keeps every log line of the process while installed; workers log too, so it locks.
class RecordingLogger : public korvane::AppLogger {
 public:
  struct Line {
    Level level;
    std::string message;
  };

  // Installs the one recorder of the test process (once) and empties it.
  static RecordingLogger& install();

  bool enabled(Level) const override { return true; }
  void log(Level level, std::string_view message, Text, Text) override;

  std::vector<Line> lines() const;
  std::vector<std::string> messages(Level level) const;
  bool contains(Level level, const std::string& message) const;
  bool containsPrefix(Level level, const std::string& prefix) const;
  int count(Level level, const std::string& prefix) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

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
[[nodiscard]] bool waitFor(const QFuture<T>& future, int timeoutMs = 20000) {
  return QTest::qWaitFor([&] { return future.isFinished(); }, timeoutMs);
}

}  // namespace opstest
