/*
 * Tests for AppLogPrinter, which turns an AppLogEvent into terminal lines: a header line with
 * local clock time to the millisecond, the time elapsed since the printer's start point, a level
 * label and the message, all in the level's colour. When an event carries error text, its lines
 * come first, then a filtered and renumbered stack, with the header last. The fixture pins TZ to
 * UTC for each test so the clock part is fixed. It also builds a printer whose start lies 1.234567
 * s before the shared event time.
 */
#include "log/app_log_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using korvane::AppLogEvent;
using korvane::AppLogger;
using korvane::AppLogPrinter;
using Level = AppLogger::Level;
using namespace std::chrono;

namespace {

// 2026-01-31 13:45:07.089 UTC
const AppLogPrinter::Clock::time_point eventTime = AppLogPrinter::Clock::from_time_t(1769867107) + milliseconds(89);

class AppLogPrinterTest : public ::testing::Test {
protected:
    // Saves the caller's TZ and notes whether it was set at all, so an empty value and an unset
    // variable are restored differently. It then forces UTC, and tzset makes the C library reread
    // the variable before any time is formatted.
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        savedTz_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // Undoes SetUp so later tests see the original zone; without the final tzset the process would
    // keep formatting in UTC.
    void TearDown() override
    {
        if (hadTz_)
            setenv("TZ", savedTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // The start point is 1234567 us before eventTime, so every event at eventTime prints the
    // elapsed part +0:00:01.234567.
    AppLogPrinter printer{eventTime - microseconds(1234567)};

private:
    std::string savedTz_;
    bool hadTz_ = false;
};

// Expected form of a coloured line: the ANSI 256-colour foreground sequence for the code, then the
// text, then the reset sequence.
std::string wrapped(int code, const std::string& text)
{
    return "\x1b[38;5;" + std::to_string(code) + "m" + text + "\x1b[0m";
}

// Builds a stack dump in the raw capture format, with six spaces after each frame number and frame
// i naming korvane::stepi in libApp.so; none of these frames belong to the logger, so all of them
// survive filtering.
std::string applicationStack(int frames)
{
    std::string text;
    for (int i = 0; i < frames; ++i)
        text += "#" + std::to_string(i) + "      korvane::step" + std::to_string(i) + "() (libApp.so+0x" + std::to_string(i) + ")\n";
    return text;
}

} // namespace

TEST_F(AppLogPrinterTest, InfoEventIsOneColouredLineWithTimeAndElapsed)
{
    auto lines = printer.lines({Level::info, "Connected", eventTime, std::nullopt, std::nullopt});
    ASSERT_EQ(lines.size(), 1u);
    // Info uses colour 12 and the label [INFO]; an event with neither error nor stack gives
    // exactly the header line.
    EXPECT_EQ(lines[0], wrapped(12, "13:45:07.089 (+0:00:01.234567) [INFO] Connected"));
}

TEST_F(AppLogPrinterTest, TimeTextPadsEveryField)
{
    struct Case {
        microseconds elapsed;
        milliseconds millis;
        std::string expected;
    };
    // In the second case 3723000001 us is 1 h 2 min 3 s and 1 us, printed +1:02:03.000001. The
    // third shows that hours do not wrap at 24 and take as many digits as needed, while minutes
    // and seconds keep two digits, microseconds six and milliseconds three.
    const Case cases[] = {
        {microseconds(0), milliseconds(0), "13:45:07.000 (+0:00:00.000000)"},
        {microseconds(3723000001LL), milliseconds(5), "13:45:07.005 (+1:02:03.000001)"},
        {hours(27) + microseconds(59999999), milliseconds(999), "13:45:07.999 (+27:00:59.999999)"},
    };
    for (const auto& c : cases) {
        auto time = AppLogPrinter::Clock::from_time_t(1769867107) + c.millis;
        // Each case needs its own printer, because elapsed time is measured from the start point
        // given at construction.
        AppLogPrinter fixed(time - c.elapsed);
        EXPECT_EQ(fixed.timeText(time), c.expected);
    }
}

TEST_F(AppLogPrinterTest, LabelsAndColoursFollowTheLevelTable)
{
    struct Case {
        Level level;
        std::string label;
        std::optional<int> colour;
    };
    // Debug has no colour, so colour returns nullopt for it, while each of the other five levels
    // has a code.
    const Case cases[] = {
        {Level::trace, "[TRACE]", 244},
        {Level::debug, "[DEBUG]", std::nullopt},
        {Level::info, "[INFO]", 12},
        {Level::warning, "[WARN]", 208},
        {Level::error, "[ERROR]", 196},
        {Level::fatal, "[FATAL]", 199},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppLogPrinter::label(c.level), c.label);
        EXPECT_EQ(AppLogPrinter::colour(c.level), c.colour);
    }
}

TEST_F(AppLogPrinterTest, DebugLineIsNeverColoured)
{
    auto lines = printer.lines({Level::debug, "Opened", eventTime, std::nullopt, std::nullopt});
    ASSERT_EQ(lines.size(), 1u);
    // With no colour the line is plain text, without any escape sequences.
    EXPECT_EQ(lines[0], "13:45:07.089 (+0:00:01.234567) [DEBUG] Opened");
}

TEST_F(AppLogPrinterTest, WarningWithTwoLineErrorAndDeepStack)
{
    // The two-line error is split into separate lines, and the twenty-frame stack is cut to its
    // first eight frames.
    auto lines = printer.lines({Level::warning, "Verify failed", eventTime, "first line\nsecond line", applicationStack(20)});
    ASSERT_EQ(lines.size(), 2u + 8u + 1u);
    EXPECT_EQ(lines[0], wrapped(208, "first line"));
    EXPECT_EQ(lines[1], wrapped(208, "second line"));
    for (int i = 0; i < 8; ++i) {
        // Printed frames keep their number but narrow the gap after it from six spaces to three.
        EXPECT_EQ(lines[2 + i], wrapped(208, "#" + std::to_string(i) + "   korvane::step" + std::to_string(i) + "() (libApp.so+0x" + std::to_string(i) + ")"));
    }
    // The header comes last, after the error and stack lines, in the same warning colour.
    EXPECT_EQ(lines[10], wrapped(208, "13:45:07.089 (+0:00:01.234567) [WARN] Verify failed"));
}

TEST_F(AppLogPrinterTest, LoggerFramesAndBlankLinesAreDroppedAndFramesRenumbered)
{
    // A sanitized build's capture starts in the sanitizer's backtrace interceptor.
    std::string stack = "#0      backtrace (/usr/lib/x86_64-linux-gnu/libasan.so.8+0x4a3b)\n"
                        "#1      /usr/lib/x86_64-linux-gnu/libubsan.so.1(+0x1c)\n"
                        "#2      korvane::AppLogPrinter::lines(korvane::AppLogEvent const&) const (libApp.so+0x1)\n"
                        "#3      spdlog::logger::log_it_(spdlog::details::log_msg const&, bool, bool) (libspdlog.so+0x2)\n"
                        "\n"
                        "#4      korvane::AppLogger::warning(std::basic_string_view<char>) (libApp.so+0x3)\n"
                        "#5      korvane::HidDevice::open() (libApp.so+0x4)\n"
                        "   \n"
                        "#6      main (KorvaneTool+0x5)\n";
    // Sanitizer, AppLogPrinter, spdlog and AppLogger frames are removed, as are blank and
    // whitespace-only lines; the two frames left are renumbered from #0.
    EXPECT_EQ(AppLogPrinter::stackLines(stack),
        (std::vector<std::string>{"#0   korvane::HidDevice::open() (libApp.so+0x4)", "#1   main (KorvaneTool+0x5)"}));
}

TEST_F(AppLogPrinterTest, StackOfOnlyLoggerFramesGivesNoStackLines)
{
    std::string stack = "#0      korvane::AppLogPrinter::currentStackTrace[abi:cxx11]() (libApp.so+0x1)\n"
                        "#1      korvane::AppLogFileLogger::log(...) (libApp.so+0x2)\n"
                        "#2      spdlog::details::thread_pool::post_log(...) (libspdlog.so+0x3)\n";
    // When filtering leaves no frame, only the error line and the header remain.
    auto lines = printer.lines({Level::error, "Failed", eventTime, "boom", stack});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], wrapped(196, "boom"));
    EXPECT_EQ(lines[1], wrapped(196, "13:45:07.089 (+0:00:01.234567) [ERROR] Failed"));
}

TEST_F(AppLogPrinterTest, EventWithoutErrorCarriesNoStackEvenWhenGivenOne)
{
    // Without error text the given stack is ignored, so only the header line is printed.
    auto lines = printer.lines({Level::info, "Hello", eventTime, std::nullopt, applicationStack(3)});
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(AppLogPrinterTest, MessageWithLineBreaksStaysOnePiece)
{
    // Unlike error text, a message containing a newline is not split and stays inside the single
    // header line.
    auto lines = printer.lines({Level::info, "a\nb", eventTime, std::nullopt, std::nullopt});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], wrapped(12, "13:45:07.089 (+0:00:01.234567) [INFO] a\nb"));
}

// Not inlined, so the stack shows it by name.
__attribute__((noinline)) std::vector<std::string> linesLoggedHere(const AppLogPrinter& printer)
{
    // Giving error text with a nullopt stack makes the printer capture the stack of this call.
    return printer.lines({Level::error, "Failed", eventTime, "boom", std::nullopt});
}

TEST_F(AppLogPrinterTest, ErrorWithoutStackTakesTheCallersStack)
{
    auto lines = linesLoggedHere(printer);
    // The lower bound is one error line, one frame and the header; the upper bound is the single
    // error line, the capped stack and the header.
    ASSERT_GE(lines.size(), 3u);
    ASSERT_LE(lines.size(), 2u + AppLogPrinter::maxStackLines);
    // The first kept frame must be this helper, which shows that the printer's own frames were
    // dropped from the top of the capture.
    EXPECT_NE(lines[1].find("#0   "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("linesLoggedHere"), std::string::npos) << lines[1];
    // No AppLogPrinter frame may appear anywhere in the output.
    for (const auto& line : lines)
        EXPECT_EQ(line.find("AppLogPrinter::"), std::string::npos) << line;
}
