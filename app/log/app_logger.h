#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The process-wide logger. Silent until setupLogger() replaces it; every component logs
// through appLogger() and keeps no logger of its own. Safe to call from any thread.
//
//   appLogger().info("Connected");
//   appLogger().warning("Verify failed", error.what());
//   appLogger().error("Read failed", exception);           // error text from what()
class AppLogger {
public:
    enum class Level { trace = 1000,
        debug = 2000,
        info = 3000,
        warning = 4000,
        error = 5000,
        fatal = 6000 };
    using Text = std::optional<std::string_view>;

    virtual ~AppLogger() = default;

    void trace(std::string_view message, Text error = {}, Text stack = {}) { log(Level::trace, message, error, stack); }
    void debug(std::string_view message, Text error = {}, Text stack = {}) { log(Level::debug, message, error, stack); }
    void info(std::string_view message, Text error = {}, Text stack = {}) { log(Level::info, message, error, stack); }
    void warning(std::string_view message, Text error = {}, Text stack = {}) { log(Level::warning, message, error, stack); }
    void error(std::string_view message, Text error = {}, Text stack = {}) { log(Level::error, message, error, stack); }
    void fatal(std::string_view message, Text error = {}, Text stack = {}) { log(Level::fatal, message, error, stack); }

    void warning(std::string_view message, const std::exception& error) { log(Level::warning, message, error.what(), {}); }
    void error(std::string_view message, const std::exception& error) { log(Level::error, message, error.what(), {}); }
    void fatal(std::string_view message, const std::exception& error) { log(Level::fatal, message, error.what(), {}); }

    // Whether an event of this level would be written; lets callers skip building costly messages.
    virtual bool enabled(Level level) const = 0;
    // Blocks until every event logged so far has reached the output.
    virtual void flush() { }

    // An event without a stack that carries an error gets the caller's current stack.
    virtual void log(Level level, std::string_view message, Text error, Text stack) = 0;
};

// "Level.info" and so on: the name the start line shows.
std::string levelName(AppLogger::Level level);

AppLogger& appLogger();

// Makes `logger` the process-wide logger (it must live for the rest of the process);
// the one it replaces is flushed first.
void replaceAppLogger(AppLogger& logger);

} // namespace korvane
