/*
 * Formats log events as text lines. An optional error text and a cleaned stack trace come first,
 * then a header with the wall-clock time, the time since process start, the level label and the
 * message. Each line is wrapped in a 256-colour terminal code chosen by level. Stack traces are
 * either passed in or captured here with backtrace; they are demangled, stripped of the logger's
 * own frames and renumbered.
 */
#include "app_log_printer.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <regex>
#include <sstream>

namespace korvane {

namespace {

AppLogPrinter::Clock::time_point processStartTime()
{
    // The static is set on the first call, so the first default-constructed printer fixes the
    // start time for every later one.
    static const auto start = AppLogPrinter::Clock::now();
    return start;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string::size_type begin = 0;
    while (true) {
        auto end = text.find('\n', begin);
        // "a\nb\n" gives "a", "b" and a trailing "".
        pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos)
            return pieces;
        begin = end + 1;
    }
}

// Frames of the logger itself: its own classes and the logging library under it (only the
// function's name counts, not its argument types), and those of a sanitizer's runtime, whose
// backtrace interceptor stands first in what a sanitized build captures.
bool isLoggerFrame(const std::string& text)
{
    static const char* const runtimeModules[] = {"libasan.so", "libubsan.so", "libtsan.so", "liblsan.so", "libclang_rt."};
    for (const char* module : runtimeModules) {
        if (text.find(module) != std::string::npos)
            return true;
    }
    // "korvane::AppLogFileLogger::log(...) (lib+0x10)" is cut to "korvane::AppLogFileLogger::log"
    // before matching; a line without '(' is matched whole.
    std::string frame = text.substr(0, text.find('('));
    static const char* const loggerNames[] = {"korvane::AppLog", "korvane::appLogOnTerminate",
        "korvane::logUncaughtException", "korvane::logToolkitError", "spdlog::"};
    for (const char* name : loggerNames) {
        if (frame.find(name) != std::string::npos)
            return true;
    }
    return false;
}

// "/path/libApp.so(_ZN7korvane3fooEv+0x1a) [0x7f...]" -> "korvane::foo() (/path/libApp.so+0x1a)"
std::string readableFrame(const char* symbol)
{
    std::string text(symbol);
    auto open = text.find('(');
    auto plus = text.find('+', open);
    auto close = text.find(')', open);
    // Lines without the "(name+offset)" shape, where the plus must fall inside the parentheses,
    // are returned unchanged.
    if (open == std::string::npos || close == std::string::npos || plus == std::string::npos || plus > close)
        return text;
    std::string mangled = text.substr(open + 1, plus - open - 1);
    std::string module = text.substr(0, open);
    std::string offset = text.substr(plus, close - plus);
    // A frame with no symbol, such as "/lib/x.so(+0x1a)", keeps only its module and offset.
    if (mangled.empty())
        return module + "(" + offset + ")";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
        std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    return name + " (" + module + offset + ")";
}

std::string twoDigits(long value)
{
    // 7 gives "07", and 12 stays "12".
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string padded(long value, int width)
{
    std::string text = std::to_string(value);
    // padded(42, 3) gives "042"; text that is already as wide or wider is returned as is.
    return std::string(text.size() < std::size_t(width) ? width - text.size() : 0, '0') + text;
}

} // namespace

AppLogPrinter::AppLogPrinter()
    : startTime_(processStartTime())
{
}

AppLogPrinter::AppLogPrinter(Clock::time_point startTime)
    : startTime_(startTime)
{
}

std::string AppLogPrinter::label(AppLogger::Level level)
{
    switch (level) {
    case AppLogger::Level::trace:
        return "[TRACE]";
    case AppLogger::Level::debug:
        return "[DEBUG]";
    case AppLogger::Level::info:
        return "[INFO]";
    case AppLogger::Level::warning:
        return "[WARN]";
    case AppLogger::Level::error:
        return "[ERROR]";
    case AppLogger::Level::fatal:
        return "[FATAL]";
    }
    return "";
}

std::optional<int> AppLogPrinter::colour(AppLogger::Level level)
{
    switch (level) {
    case AppLogger::Level::trace:
        return 232 + 12; // middle of the grey ramp: 232 + round(0.5 x 23)
    case AppLogger::Level::debug:
        return std::nullopt;
    case AppLogger::Level::info:
        return 12;
    case AppLogger::Level::warning:
        return 208;
    case AppLogger::Level::error:
        return 196;
    case AppLogger::Level::fatal:
        return 199;
    }
    return std::nullopt;
}

std::string AppLogPrinter::coloured(AppLogger::Level level, const std::string& line)
{
    auto code = colour(level);
    if (!code)
        return line;
    // Puts the select-foreground code ESC[38;5;n m before the line and the reset ESC[0m after it;
    // debug has no colour and stays plain.
    return "\x1b[38;5;" + std::to_string(*code) + "m" + line + "\x1b[0m";
}

std::string AppLogPrinter::timeText(Clock::time_point time) const
{
    using namespace std::chrono;
    std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // to_time_t truncates towards zero on some clocks; take the milliseconds from the same second.
    auto sinceSecond = time - Clock::from_time_t(seconds);
    // For a time 0.75 s past a whole second, millis is 750; a negative remainder is clamped to 0
    // below.
    long millis = long(duration_cast<milliseconds>(sinceSecond).count());
    if (millis < 0)
        millis = 0;

    // Times before startTime_ are clamped to zero elapsed rather than printed as negative.
    auto elapsed = duration_cast<microseconds>(time - startTime_);
    if (elapsed.count() < 0)
        elapsed = microseconds(0);
    long long micros = elapsed.count();
    long long totalSeconds = micros / 1000000;

    // An elapsed 3723000456 µs prints as "(+1:02:03.000456)"; hours are not padded and may exceed
    // 24.
    return twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec) + "."
        + padded(millis, 3) + " (+" + std::to_string(totalSeconds / 3600) + ":" + twoDigits(long(totalSeconds / 60 % 60))
        + ":" + twoDigits(long(totalSeconds % 60)) + "." + padded(long(micros % 1000000), 6) + ")";
}

std::vector<std::string> AppLogPrinter::stackLines(const std::string& stackTrace)
{
    // Removes an existing "#12   " number so that the kept frames can be renumbered from #0.
    static const std::regex framePrefix(R"(^#\d+\s+)");
    std::vector<std::string> result;
    for (const auto& frame : splitLines(stackTrace)) {
        // Blank frames and logger frames are skipped before the count, so they neither take a
        // number nor use up the cap.
        if (frame.find_first_not_of(" \t\r") == std::string::npos || isLoggerFrame(frame))
            continue;
        if (int(result.size()) == maxStackLines)
            break;
        result.push_back("#" + std::to_string(result.size()) + "   " + std::regex_replace(frame, framePrefix, ""));
    }
    return result;
}

std::string AppLogPrinter::currentStackTrace()
{
    void* frames[64];
    // At most 64 frames are captured, including this function and the logger's own frames, which
    // stackLines later drops.
    int count = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols)
        return {};
    std::ostringstream text;
    for (int i = 0; i < count; ++i) {
        std::string number = "#" + std::to_string(i);
        // Numbers are padded to eight columns: "#3" gets six spaces, and a number of eight or more
        // characters gets one.
        text << number << std::string(number.size() < 8 ? 8 - number.size() : 1, ' ') << readableFrame(symbols.get()[i])
             << "\n";
    }
    return text.str();
}

std::vector<std::string> AppLogPrinter::lines(const AppLogEvent& event) const
{
    std::vector<std::string> result;
    // Without an error text no stack is printed, even when a stackTrace is set.
    if (event.error) {
        for (const auto& piece : splitLines(*event.error))
            result.push_back(piece);
        // When no stack is given, one is captured on the calling thread at this point.
        auto frames = stackLines(event.stackTrace ? *event.stackTrace : currentStackTrace());
        result.insert(result.end(), frames.begin(), frames.end());
    }
    // The header line comes last, after the error and its frames.
    result.push_back(timeText(event.time) + " " + label(event.level) + " " + event.message);
    for (auto& line : result)
        line = coloured(event.level, line);
    return result;
}

} // namespace korvane
