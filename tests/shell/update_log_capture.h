#pragma once

#include "log/app_logger.h"

#include <mutex>
#include <string>
#include <vector>

namespace updatetest {

// Collects what the update check logs; installed as the process-wide logger by each test that
// reads it (other suites may have installed their own in between).
class UpdateLogCapture : public korvane::AppLogger {
public:
    struct Line {
        Level level;
        std::string message;
        std::string error;
    };

    static UpdateLogCapture& install()
    {
        static UpdateLogCapture capture;
        korvane::replaceAppLogger(capture);
        capture.clear();
        return capture;
    }

    bool enabled(Level) const override { return true; }
    void log(Level level, std::string_view message, Text error, Text) override
    {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(message), error ? std::string(*error) : std::string()});
    }
    std::vector<Line> lines(Level level) const
    {
        std::lock_guard lock(mutex_);
        std::vector<Line> result;
        for (const auto& line : lines_)
            if (line.level == level)
                result.push_back(line);
        return result;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

} // namespace updatetest
