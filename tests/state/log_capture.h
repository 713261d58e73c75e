/*
 * Logger for tests that records the level and message of each logged line in order, under a mutex.
 * install() replaces the app logger only on its first call, through a function-local static, and
 * clears the record on every call so each fixture starts empty.
 */
#pragma once

#include "log/app_logger.h"

#include <mutex>
#include <string>
#include <vector>

namespace korvane::testing_log {

// Collects every line logged while a test runs; installed once as the process-wide logger.
class LogCapture : public AppLogger {
public:
    struct Line {
        Level level;
        std::string message;
        bool operator==(const Line&) const = default;
    };

    static LogCapture& install()
    {
        // A function-local static, so the same capture stays alive for the whole process after it
        // is handed to replaceAppLogger.
        static LogCapture capture;
        // The comma expression runs the replacement once, at the first call, and still gives a
        // value to initialize the flag.
        static const bool installed = (replaceAppLogger(capture), true);
        (void)installed;
        capture.clear();
        return capture;
    }

    bool enabled(Level) const override { return true; }
    // Only the level and the message are kept; the two Text arguments are dropped.
    void log(Level level, std::string_view message, Text, Text) override
    {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(message)});
    }

    std::vector<Line> lines() const
    {
        std::lock_guard lock(mutex_);
        // Returns a copy taken under the lock, so callers can go over it while other threads keep
        // logging.
        return lines_;
    }
    std::vector<std::string> messages(Level level) const
    {
        std::vector<std::string> result;
        for (const auto& line : lines())
            if (line.level == level)
                result.push_back(line.message);
        return result;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    // Mutable so the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

} // namespace korvane::testing_log
