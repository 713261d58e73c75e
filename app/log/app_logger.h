#pragma once

#include <string>

namespace korvane {

// The process-wide logger. Silent until setupLogger() replaces it; every component logs
// through appLogger() and keeps no logger of its own.
class AppLogger {
public:
    virtual ~AppLogger() = default;

    void trace(const std::string& message) { log(Level::trace, message, nullptr, nullptr); }
    void debug(const std::string& message) { log(Level::debug, message, nullptr, nullptr); }
    void info(const std::string& message) { log(Level::info, message, nullptr, nullptr); }
    void warning(const std::string& message, const std::string* error = nullptr, const std::string* stack = nullptr)
    {
        log(Level::warning, message, error, stack);
    }
    void error(const std::string& message, const std::string* error = nullptr, const std::string* stack = nullptr)
    {
        log(Level::error, message, error, stack);
    }
    void fatal(const std::string& message, const std::string* error = nullptr, const std::string* stack = nullptr)
    {
        log(Level::fatal, message, error, stack);
    }

    enum class Level { trace = 1000, debug = 2000, info = 3000, warning = 4000, error = 5000, fatal = 6000 };

protected:
    virtual void log(Level level, const std::string& message, const std::string* error, const std::string* stack) = 0;
};

AppLogger& appLogger();

} // namespace korvane
