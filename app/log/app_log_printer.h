#pragma once

#include "log/app_logger.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// One event as the printer sees it; the time is taken when the event is made.
struct AppLogEvent {
    AppLogger::Level level = AppLogger::Level::info;
    std::string message;
    std::chrono::system_clock::time_point time;
    std::optional<std::string> error;
    std::optional<std::string> stackTrace;
};

// Turns an event into the lines of the log file: error lines, stack lines, then the main line,
// each wrapped in the level's colour.
class AppLogPrinter {
public:
    using Clock = std::chrono::system_clock;
    static constexpr int maxStackLines = 8;

    // The start time is that of the first printer the process creates.
    AppLogPrinter();
    explicit AppLogPrinter(Clock::time_point startTime);

    std::vector<std::string> lines(const AppLogEvent& event) const;

    // "HH:mm:ss.SSS (+h:mm:ss.uuuuuu)"
    std::string timeText(Clock::time_point time) const;
    static std::string label(AppLogger::Level level);
    // The ANSI 256-colour code of the level, or none.
    static std::optional<int> colour(AppLogger::Level level);
    static std::string coloured(AppLogger::Level level, const std::string& line);
    // Up to eight "#i   frame" lines; the logger's own frames are dropped.
    static std::vector<std::string> stackLines(const std::string& stackTrace);
    // The stack of the calling thread, one "#i  frame" per line.
    static std::string currentStackTrace();

private:
    Clock::time_point startTime_;
};

} // namespace korvane
