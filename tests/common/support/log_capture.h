#pragma once

#include "log/app_logger.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// Every line the application logs while it is the process-wide logger, with its level and error
// text. Workers log too, so it locks.
class LogCapture final : public korvane::AppLogger {
public:
    struct Line {
        Level level;
        std::string message;
        std::string error = {};
        bool operator==(const Line&) const = default;
    };

    // Makes the test process's one capture the logger and empties it. Each test that reads the
    // log calls it, since other suites of the executable may have put their own logger in place.
    // The capture is never destroyed: a worker may still log while the process ends.
    static LogCapture& install()
    {
        static LogCapture* const capture = new LogCapture();
        korvane::replaceAppLogger(*capture);
        capture->clear();
        return *capture;
    }

    bool enabled(Level) const override { return true; }
    void log(Level level, std::string_view message, Text error, Text) override
    {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(message), error ? std::string(*error) : std::string()});
    }

    std::vector<Line> lines() const
    {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<Line> lines(Level level) const
    {
        std::vector<Line> result = lines();
        std::erase_if(result, [level](const Line& line) { return line.level != level; });
        return result;
    }
    // The messages at this level, in order.
    std::vector<std::string> messages(Level level) const
    {
        std::vector<std::string> result;
        for (const auto& line : lines(level))
            result.push_back(line.message);
        return result;
    }
    bool contains(Level level, const std::string& message) const
    {
        const auto at = messages(level);
        return std::find(at.begin(), at.end(), message) != at.end();
    }
    // How many messages at this level begin with `prefix`.
    int count(Level level, const std::string& prefix) const
    {
        const auto at = messages(level);
        return int(std::count_if(at.begin(), at.end(), [&](const std::string& m) { return m.starts_with(prefix); }));
    }
    bool containsPrefix(Level level, const std::string& prefix) const { return count(level, prefix) > 0; }
    void clear()
    {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    LogCapture() = default;

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

} // namespace testsupport
