/*
 * Test logger that, while it lives, stands in as the app logger and keeps each message with its
 * level in lines; enabled accepts every level, so nothing is filtered out.
 */
#pragma once

#include <string>
#include <vector>

#include "log/app_logger.h"

// Records what is logged while it lives, then puts the previous logger back.
class BehaviorLogCapture final : public korvane::AppLogger {
public:
    struct Line {
        Level level;
        std::string message;
    };

    BehaviorLogCapture()
        : previous_(korvane::appLogger())
    {
        korvane::replaceAppLogger(*this);
    }
    ~BehaviorLogCapture() override { korvane::replaceAppLogger(previous_); }

    bool enabled(Level) const override { return true; }
    void log(Level level, std::string_view message, Text, Text) override
    {
        lines.push_back({level, std::string(message)});
    }

    std::vector<Line> lines;

private:
    // Held by reference, so the replaced logger must outlive this capture.
    korvane::AppLogger& previous_;
};
