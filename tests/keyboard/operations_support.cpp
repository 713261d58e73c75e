#include "operations_support.h"

#include <QFuture>

namespace opstest {

RecordingLogger& RecordingLogger::install() {
  // Other suites of this executable may install their own logger in between.
  static RecordingLogger* logger = new RecordingLogger();
  korvane::replaceAppLogger(*logger);
  logger->clear();
  return *logger;
}

void RecordingLogger::log(Level level, std::string_view message, Text, Text) {
  std::lock_guard lock(mutex_);
  lines_.push_back(Line{level, std::string(message)});
}

std::vector<RecordingLogger::Line> RecordingLogger::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> RecordingLogger::messages(Level level) const {
  std::vector<std::string> result;
  for (const auto& line : lines())
    if (line.level == level) result.push_back(line.message);
  return result;
}

bool RecordingLogger::contains(Level level, const std::string& message) const {
  for (const auto& line : lines())
    if (line.level == level && line.message == message) return true;
  return false;
}

bool RecordingLogger::containsPrefix(Level level, const std::string& prefix) const { return count(level, prefix) > 0; }

int RecordingLogger::count(Level level, const std::string& prefix) const {
  int found = 0;
  for (const auto& line : lines())
    if (line.level == level && line.message.rfind(prefix, 0) == 0) ++found;
  return found;
}

void RecordingLogger::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

QFuture<std::optional<QString>> ScriptedFileDialogs::chooseSaveLocation(const korvane::FileTypeGroup& type,
                                                                        const QString& suggestedName) {
  ++saveDialogsShown;
  lastSuggestedName = suggestedName;
  lastType = type;
  std::optional<QString> answer;
  if (!saveAnswers_.empty()) {
    answer = saveAnswers_.front();
    saveAnswers_.pop_front();
  }
  return QtFuture::makeReadyFuture(answer);
}

QFuture<std::optional<QString>> ScriptedFileDialogs::chooseFileToOpen(const korvane::FileTypeGroup& type) {
  ++openDialogsShown;
  lastType = type;
  std::optional<QString> answer;
  if (!openAnswers_.empty()) {
    answer = openAnswers_.front();
    openAnswers_.pop_front();
  }
  return QtFuture::makeReadyFuture(answer);
}

}  // namespace opstest
