#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "log/app_logger.h"

namespace testprotocol {

// Keeps the warnings logged while a test runs. Installed afresh by each test, since other
// suites in this executable may have put their own logger in place.
class WarningCapture final : public korvane::AppLogger {
public:
    static WarningCapture& install()
    {
        static WarningCapture capture;
        korvane::replaceAppLogger(capture);
        capture.clear();
        return capture;
    }

    bool enabled(Level) const override { return true; }
    void log(Level level, std::string_view message, Text, Text) override
    {
        if (level != Level::warning)
            return;
        std::lock_guard lock(mutex_);
        warnings_.emplace_back(message);
    }

    std::vector<std::string> warnings() const
    {
        std::lock_guard lock(mutex_);
        return warnings_;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        warnings_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> warnings_;
};

} // namespace testprotocol
