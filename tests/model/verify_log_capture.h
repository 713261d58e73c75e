/*
 * A logger for tests that captures the level and message of every log call made while it exists.
 * The constructor installs it as the application logger, and the destructor reinstalls whichever
 * logger was active before. Nested captures must therefore be destroyed in reverse order of
 * creation.
 */
#pragma once

#include "log/app_logger.h"

#include <string>
#include <vector>

// Records the log lines written while it lives, then puts the previous logger back.
class VerifyLogCapture final : public korvane::AppLogger {
public:
    struct Line {
        Level level;
        std::string message;
        bool operator==(const Line&) const = default;
    };

    VerifyLogCapture() : previous_(korvane::appLogger()) { korvane::replaceAppLogger(*this); }
    ~VerifyLogCapture() override { korvane::replaceAppLogger(previous_); }

    // Every level is enabled, so debug lines reach `log` as well.
    bool enabled(Level) const override { return true; }
    // The two `Text` arguments are dropped; only level and message are stored.
    void log(Level level, std::string_view message, Text, Text) override { lines.push_back({level, std::string(message)}); }

    // Returns the captured messages of a single level, in the order they were logged.
    std::vector<std::string> messages(Level level) const
    {
        std::vector<std::string> result;
        for (const auto& line : lines) {
            if (line.level == level) {
                result.push_back(line.message);
            }
        }
        return result;
    }

    std::vector<Line> lines;

private:
    // Held by reference, so the previous logger must outlive this capture.
    korvane::AppLogger& previous_;
};
