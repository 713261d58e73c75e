#pragma once

#include <stdexcept>
#include <string>

namespace korvane {

// A failed call into the HID library, with the library's own error text and, where the system
// said why, its error number (errno; 0 when unknown).
class HidException : public std::runtime_error {
public:
    explicit HidException(std::string text, int systemError = 0)
        : std::runtime_error("HID Exception: " + text)
        , text_(std::move(text))
        , systemError_(systemError)
    {
    }

    const std::string& text() const { return text_; }
    int systemError() const { return systemError_; }
    std::string toString() const { return what(); }

private:
    std::string text_;
    int systemError_;
};

// The keyboard did not answer (or took no bytes) within the deadline; the session turns this
// into the user-visible time-out.
class HidTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Misuse of a device or lock by our own code; never shown to the user as a keyboard error.
class StateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class AssertionFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace korvane
