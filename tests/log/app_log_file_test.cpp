/*
 * Checks the application logger's file output. The cases cover the daily file name and its folder,
 * the coloured line format, which levels reach the file, stack traces under warnings, appending
 * across setups, order under concurrent logging, fatal logging of exceptions and toolkit errors,
 * and what setupLogger does with an unusable folder. Each fixture test gets its own folder under
 * the temp directory, named after the process and the test. It calls setupLogger on that folder,
 * logs through appLogger, then flushes and reads the day's file back line by line. Lines are
 * matched against regexes that wrap a body in the 256-colour escape code of its level.
 */
#include "log/app_log_hooks.h"
#include "log/app_log_setup.h"
#include "log/app_logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <unistd.h>

using korvane::appLogger;
namespace fs = std::filesystem;

namespace {

class AppLogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A death test's child runs in a process of its own and must find the parent's folder.
        bool deathTestChild = !GTEST_FLAG_GET(internal_run_death_test).empty();
        // For example korvane_log_<pid>_StartLineThenInfoWrittenAndDebugNot. The death-test child
        // uses its parent's pid, so it writes where the parent reads afterwards.
        supportDir = fs::temp_directory_path() / ("korvane_log_" + std::to_string(deathTestChild ? ::getppid() : ::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes leftovers from an earlier run with the same pid and test name.
        fs::remove_all(supportDir);
    }
    void TearDown() override
    {
        // Only the parent removes the folder; the child leaves it so the parent can read what the
        // child logged.
        if (GTEST_FLAG_GET(internal_run_death_test).empty())
            fs::remove_all(supportDir);
    }

    std::vector<std::string> fileLines()
    {
        // Flushes first, so everything logged so far is in the file before it is read; getline
        // drops the newlines.
        appLogger().flush();
        std::ifstream in(supportDir / "logs" / korvane::logFileName());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path supportDir;
};

// A clock time to milliseconds, then a '+' time to microseconds in parentheses, such as
// "12:34:56.789 (+0:00:01.234567)".
const std::string timeText = R"(\d{2}:\d{2}:\d{2}\.\d{3} \(\+\d+:\d{2}:\d{2}\.\d{6}\))";

std::regex colouredLine(int code, const std::string& body)
{
    // ESC[38;5;<code>m sets a 256-colour foreground and ESC[0m resets it; body is itself a regex.
    return std::regex("\x1b\\[38;5;" + std::to_string(code) + "m" + body + "\x1b\\[0m");
}

std::string escaped(const std::string& text)
{
    // Puts a backslash before every regex metacharacter ($& is the matched character), so a path
    // with dots or brackets matches literally.
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

} // namespace

// Outside the anonymous namespace and not inlined, so its frames carry its name.
__attribute__((noinline)) void warnFromDeepStack(int depth)
{
    // depth + 1 nested calls, so 20 gives 21 frames of this function under the logging call.
    if (depth > 0) {
        warnFromDeepStack(depth - 1);
        // Keeps the call out of tail position, so optimised builds keep one frame per level.
        asm volatile("" ::
                         : "memory");
        return;
    }
    appLogger().warning("Verify failed", "first line\nsecond line");
}

TEST(AppLogFileName, IsTheLocalDateOfTheDay)
{
    // With TZ=UTC the local date is the UTC date, so the expected names hold on any machine.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(korvane::logFileName(std::chrono::system_clock::from_time_t(1769867107)), "log_2026-01-31.log");
    EXPECT_EQ(korvane::logFileName(std::chrono::system_clock::from_time_t(1767225600)), "log_2026-01-01.log");
    // Removes TZ again, and tzset reloads the zone for later tests.
    unsetenv("TZ");
    tzset();
}

TEST_F(AppLogFileTest, LogFileIsUnderTheLogsFolderWhichItCreates)
{
    // Both missing levels, deeper and still, are created along with logs.
    auto file = korvane::logFile(supportDir / "deeper" / "still");
    EXPECT_EQ(file, supportDir / "deeper" / "still" / "logs" / korvane::logFileName());
    EXPECT_TRUE(fs::is_directory(supportDir / "deeper" / "still" / "logs"));
}

TEST_F(AppLogFileTest, StartLineThenInfoWrittenAndDebugNot)
{
    auto file = korvane::setupLogger(supportDir);
    ASSERT_TRUE(file);
    appLogger().debug("debug event");
    appLogger().trace("trace event");
    appLogger().info("Connected");

    auto lines = fileLines();
    // At the info level the debug and trace events are not written: only the start line, which
    // names the level and the file path, and "Connected".
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(lines[0], colouredLine(12, timeText + " \\[INFO\\] Logger started\\. Level\\.info, " + escaped(file->string()))))
        << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], colouredLine(12, timeText + " \\[INFO\\] Connected"))) << lines[1];
}

TEST_F(AppLogFileTest, WarningWithTwoLineErrorAndDeepStack)
{
    ASSERT_TRUE(korvane::setupLogger(supportDir));
    warnFromDeepStack(20);

    auto lines = fileLines();
    // The start line, the two error lines, eight frames, then the warning heading last. The trace
    // holds eight frames although 21 levels are on the stack.
    ASSERT_EQ(lines.size(), 1u + 2u + 8u + 1u);
    EXPECT_TRUE(std::regex_match(lines[1], colouredLine(208, "first line"))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], colouredLine(208, "second line"))) << lines[2];
    for (int i = 0; i < 8; ++i) {
        // The first frame is the caller; the logger's own frames are gone.
        EXPECT_TRUE(std::regex_match(lines[3 + i], colouredLine(208, "#" + std::to_string(i) + "   .*warnFromDeepStack.*")))
            << lines[3 + i];
    }
    EXPECT_TRUE(std::regex_match(lines[11], colouredLine(208, timeText + " \\[WARN\\] Verify failed"))) << lines[11];
}

TEST_F(AppLogFileTest, TwoSetupsOnTheSameDayAppend)
{
    fs::create_directories(supportDir / "logs");
    // A line from an earlier run on the same day; setup appends after it rather than truncating
    // the file.
    std::ofstream(supportDir / "logs" / korvane::logFileName()) << "earlier run\n";

    ASSERT_TRUE(korvane::setupLogger(supportDir));
    appLogger().info("first run");
    // A second setup in the same process keeps the same file and writes another start line.
    ASSERT_TRUE(korvane::setupLogger(supportDir));
    appLogger().info("second run");

    auto lines = fileLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "earlier run");
    EXPECT_NE(lines[1].find(" [INFO] Logger started. Level.info, "), std::string::npos);
    EXPECT_NE(lines[2].find(" [INFO] first run"), std::string::npos);
    EXPECT_NE(lines[3].find(" [INFO] Logger started. Level.info, "), std::string::npos);
    EXPECT_NE(lines[4].find(" [INFO] second run"), std::string::npos);
}

TEST_F(AppLogFileTest, EventsFromManyThreadsKeepTheirOrder)
{
    ASSERT_TRUE(korvane::setupLogger(supportDir));
    constexpr int threads = 4;
    constexpr int perThread = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                appLogger().info("thread " + std::to_string(t) + " event " + std::to_string(i));
        });
    }
    for (auto& worker : workers)
        worker.join();

    auto lines = fileLines();
    // One start line plus 4 × 500 events, so none were lost.
    ASSERT_EQ(lines.size(), 1u + threads * perThread);
    std::vector<int> next(threads, 0);
    static const std::regex event(R"(thread (\d) event (\d+))");
    // Starts after the start line. The threads may interleave, but each thread's numbers must
    // appear as 0, 1, 2 and so on.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(lines[i], match, event)) << lines[i];
        int thread = std::stoi(match[1]);
        ASSERT_EQ(std::stoi(match[2]), next[thread]) << "line " << i;
        ++next[thread];
    }
}

TEST_F(AppLogFileTest, UncaughtExceptionIsFatal)
{
    ASSERT_TRUE(korvane::setupLogger(supportDir));
    korvane::logUncaughtException(std::make_exception_ptr(std::runtime_error("boom")));
    // The trailing spaces and newline of the toolkit message are gone from its heading line.
    korvane::logToolkitError("QPainter::begin: Paint device returned engine == 0  \n", "QtCriticalMsg");

    auto lines = fileLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_TRUE(std::regex_match(lines[1], colouredLine(199, "std::runtime_error: boom"))) << lines[1];
    auto main = std::find_if(lines.begin() + 2, lines.end(), [](const std::string& line) { return line.find("[FATAL]") != std::string::npos; });
    ASSERT_NE(main, lines.end());
    EXPECT_TRUE(std::regex_match(*main, colouredLine(199, timeText + " \\[FATAL\\] Unhandled Exception"))) << *main;
    ASSERT_TRUE(std::regex_match(lines.back(), colouredLine(199, timeText + " \\[FATAL\\] QPainter::begin: Paint device returned engine == 0")))
        << lines.back();
    EXPECT_NE(std::find_if(main + 1, lines.end(), [](const std::string& line) { return line.find("QtCriticalMsg") != std::string::npos; }),
        lines.end());
}

TEST_F(AppLogFileTest, ExceptionEscapingAThreadIsLoggedBeforeTheProcessEnds)
{
    // The "threadsafe" style runs the child by re-executing the test binary instead of forking a
    // process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exception escapes the thread and ends the child. Its output must contain "worker
    // failed", and the parent then reads the file the child wrote into the shared folder.
    EXPECT_DEATH(
        {
            korvane::setupLogger(supportDir);
            std::thread([] { throw std::runtime_error("worker failed"); }).join();
        },
        "worker failed");

    std::ifstream in(supportDir / "logs" / korvane::logFileName());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("std::runtime_error: worker failed"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("[FATAL] Unhandled Exception"), std::string::npos) << text.str();
}

TEST_F(AppLogFileTest, UnusableSupportDirLeavesLoggerAsItWasAndSaysWhy)
{
    // A regular file where the folder should be, so setupLogger cannot create logs inside it.
    std::ofstream(supportDir.string()) << "a file where the folder should be";
    korvane::AppLogger* before = &appLogger();

    ::testing::internal::CaptureStderr();
    auto file = korvane::setupLogger(supportDir);
    std::string console = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(file);
    // The failed setup leaves the same logger object in place.
    EXPECT_EQ(&appLogger(), before);
    EXPECT_NE(console.find("logging is off"), std::string::npos) << console;
    EXPECT_NE(console.find(supportDir.string()), std::string::npos) << console;
    fs::remove(supportDir);
}

TEST_F(AppLogFileTest, EmptySupportDirIsReportedNotCrashed)
{
    ::testing::internal::CaptureStderr();
    // An empty path gives a reason on stderr and an empty result instead of a crash.
    auto file = korvane::setupLogger(fs::path());
    std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(file);
    EXPECT_NE(console.find("no application-support directory"), std::string::npos) << console;
}
