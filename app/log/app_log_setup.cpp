#include "app_log_setup.h"

#include "log/app_log_file_logger.h"
#include "log/app_log_hooks.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

namespace korvane {

namespace {
AppLogger::Level resolveLevel(int value)
{
    for (auto level : {AppLogger::Level::trace, AppLogger::Level::debug, AppLogger::Level::info,
             AppLogger::Level::warning, AppLogger::Level::error, AppLogger::Level::fatal}) {
        if (int(level) == value)
            return level;
    }
    return AppLogger::Level::info;
}
} // namespace

std::string logFileName(std::chrono::system_clock::time_point now)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return std::string("log_") + date + ".log";
}

std::filesystem::path logFile(const std::filesystem::path& supportDir)
{
    if (supportDir.empty())
        throw std::filesystem::filesystem_error("no application-support directory",
            std::make_error_code(std::errc::no_such_file_or_directory));
    auto folder = supportDir / "logs";
    if (!std::filesystem::is_directory(folder))
        std::filesystem::create_directories(folder);
    return folder / logFileName();
}

std::optional<std::filesystem::path> setupLogger(const std::filesystem::path& supportDir)
{
    // Every logger set up lives for the rest of the process, one replaced by a later set-up too:
    // other threads may still hold a reference to it. Held here, so none is lost.
    static auto* const loggers = new std::vector<std::unique_ptr<AppLogFileLogger>>;
    static std::mutex loggersLock;
    std::filesystem::path file;
    AppLogFileLogger* logger = nullptr;
    try {
        file = logFile(supportDir);
        auto made = std::make_unique<AppLogFileLogger>(file, resolveLevel(logLevelValue));
        logger = made.get();
        const std::lock_guard<std::mutex> hold(loggersLock);
        loggers->push_back(std::move(made));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Korvane Tool: logging is off, the log file under \"%s\" cannot be made: %s\n",
            supportDir.string().c_str(), error.what());
        return std::nullopt;
    }
    replaceAppLogger(*logger);
    installTerminateHook();

    static std::once_flag atExit;
    // The writer runs in the background; lines still queued at exit must reach the file.
    std::call_once(atExit, [] { std::atexit([] { appLogger().flush(); }); });

    appLogger().info("Logger started. " + levelName(logger->level()) + ", " + file.string());
    return file;
}

} // namespace korvane
