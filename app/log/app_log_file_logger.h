#pragma once

#include "log/app_log_printer.h"
#include "log/app_logger.h"

#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
namespace details {
class thread_pool;
}
} // namespace spdlog

namespace korvane {

class AppLogFlushSink;

// The configured logger: filters by level, prints on the calling thread and hands the lines
// to one background writer, so events reach the file in the order they were made.
class AppLogFileLogger final : public AppLogger {
public:
    // Opens `file` for appending; throws std::runtime_error when it cannot be opened.
    AppLogFileLogger(const std::filesystem::path& file, Level level);
    ~AppLogFileLogger() override;

    bool enabled(Level level) const override;
    void flush() override;
    void log(Level level, std::string_view message, Text error, Text stack) override;

    Level level() const { return level_; }

private:
    Level level_;
    AppLogPrinter printer_;
    std::shared_ptr<spdlog::details::thread_pool> pool_;
    std::shared_ptr<AppLogFlushSink> sink_;
    std::shared_ptr<spdlog::logger> output_;
};

} // namespace korvane
