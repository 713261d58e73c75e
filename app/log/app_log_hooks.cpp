/*
 * Routes failures that nothing else handled into the application logger at fatal level. The
 * terminate handler logs the current exception, flushes and then chains to the handler it
 * replaced. The two log functions catch their own failures and fall back to a line on stderr.
 */
#include "app_log_hooks.h"

#include "log/app_logger.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace korvane {

namespace {
std::terminate_handler previousTerminate = nullptr;
std::atomic<bool> terminateHookInstalled{false};
} // namespace

// Outside the anonymous namespace so that its frame is named and the printer can drop it.
[[noreturn]] void appLogOnTerminate()
{
    logUncaughtException(std::current_exception());
    try {
        // A throwing flush is swallowed, so the handler still reaches the previous handler and
        // abort.
        appLogger().flush();
    } catch (...) {
    }
    if (previousTerminate)
        previousTerminate();
    // Reached when there is no previous handler or when it returns.
    std::abort();
}

namespace {
std::string demangled(const char* name)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    // Falls back to the raw name when demangling fails.
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}

std::string trimmedRight(std::string_view text)
{
    auto end = text.find_last_not_of(" \t\r\n");
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}
} // namespace

std::string describeException(std::exception_ptr error)
{
    if (!error)
        return "Unknown exception";
    try {
        // Rethrowing lets the catch clauses reach the exception's dynamic type and its message.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return demangled(typeid(exception).name()) + ": " + exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void installTerminateHook()
{
    // exchange lets only the first call install the hook, so previousTerminate never becomes
    // appLogOnTerminate itself, which would recurse.
    if (terminateHookInstalled.exchange(true))
        return;
    previousTerminate = std::set_terminate(appLogOnTerminate);
}

void logUncaughtException(std::exception_ptr error) noexcept
{
    try {
        appLogger().fatal("Unhandled Exception", describeException(error));
    } catch (...) {
        std::fputs("Korvane Tool: an unhandled exception could not be logged\n", stderr);
    }
}

void logToolkitError(std::string_view text, std::string_view errorForm) noexcept
{
    try {
        appLogger().fatal(trimmedRight(text), errorForm);
    } catch (...) {
        std::fputs("Korvane Tool: a toolkit error could not be logged\n", stderr);
    }
}

} // namespace korvane
