#pragma once

#include "log/app_logger.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace korvane {

// The level the file is written at: info.
inline constexpr int logLevelValue = 3000;

// "log_yyyy-MM-dd.log" for the local date of `now`.
std::string logFileName(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// supportDir + "/logs/" + logFileName(); creates the folder and any missing parents.
// Throws std::filesystem::filesystem_error when the folder cannot be made.
std::filesystem::path logFile(const std::filesystem::path& supportDir);

// Makes appLogger() write to today's file under supportDir at level info and installs the
// terminate hook. Returns the file; when the folder or the file cannot be made it prints why
// on the console, leaves the logger silent and returns nothing, so start-up can go on.
std::optional<std::filesystem::path> setupLogger(const std::filesystem::path& supportDir);

} // namespace korvane
