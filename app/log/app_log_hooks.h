#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace korvane {

// Hooks for errors that nothing caught. Each logs at fatal and never throws.

// std::set_terminate: logs "Unhandled Exception", flushes, then lets the previous handler report it.
void installTerminateHook();

// For exceptions escaping event dispatch (the shell's QApplication::notify catches them).
void logUncaughtException(std::exception_ptr error) noexcept;

// For the toolkit's own error messages (the shell's Qt message handler).
void logToolkitError(std::string_view text, std::string_view errorForm) noexcept;

// "std::runtime_error: what" for a standard exception, "Unknown exception" otherwise.
std::string describeException(std::exception_ptr error);

} // namespace korvane
