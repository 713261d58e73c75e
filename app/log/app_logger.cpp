/*
 * Keeps the process-wide logger in an atomic pointer that starts at a do-nothing logger, so
 * appLogger() always has an object to return. replaceAppLogger swaps in a new logger and flushes
 * the one it displaced, and levelName gives each level the name the start line prints.
 */
#include "app_logger.h"

#include <atomic>

namespace korvane {

namespace {
class SilentLogger final : public AppLogger {
public:
    bool enabled(Level) const override { return false; }
    void log(Level, std::string_view, Text, Text) override { }
};

SilentLogger silentLogger;
std::atomic<AppLogger*> currentLogger{&silentLogger};
} // namespace

std::string levelName(AppLogger::Level level)
{
    switch (level) {
    case AppLogger::Level::trace:
        return "Level.trace";
    case AppLogger::Level::debug:
        return "Level.debug";
    case AppLogger::Level::info:
        return "Level.info";
    case AppLogger::Level::warning:
        return "Level.warning";
    case AppLogger::Level::error:
        return "Level.error";
    case AppLogger::Level::fatal:
        return "Level.fatal";
    }
    // Reached only by a value outside the six enumerators, such as a Level cast from another
    // number.
    return "Level.off";
}

AppLogger& appLogger()
{
    return *currentLogger.load(std::memory_order_acquire);
}

void replaceAppLogger(AppLogger& logger)
{
    AppLogger* previous = currentLogger.exchange(&logger, std::memory_order_acq_rel);
    if (previous != &logger)
        previous->flush();
}

} // namespace korvane
