#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

namespace korvane {

// The kinds of failure the user is told about; the position selects the message text.
enum class KeyboardErrorType {
    hidException,
    timeout, // nothing raises it; kept so the later positions stay put
    deviceNotFound,
    deviceBusy,
    multipleDevices,
    deviceOpenError,
    fileOperaronCancelled,
    jsonParseError,
    fileVersionError,
    keymapError,
    deviceConfigError,
    protocolVersionError,
    notMatchedKeyboardModel,
    unknownKeyboardModel,
    unknownKeyboardSpec,
    fatal,
};

inline constexpr std::size_t keyboardErrorTypeCount = 16;

std::string_view keyboardErrorTypeName(KeyboardErrorType type);
// "KeyboardErrorType.deviceBusy".
std::string toString(KeyboardErrorType type);

// A detail whose text is read when it is shown, as the kind's message is, so that it follows the
// language current then.
class KeyboardErrorDetail : public std::exception {
public:
    virtual std::string text() const = 0;
    const char* what() const noexcept override { return "keyboard error detail"; }
};

// The one error the user sees: a kind and an optional detail. The detail is a text or another
// exception object (an HidException, a JSON failure, a wrapped failure), kept as the object and
// turned into text only when shown. Messages are read when asked, in the language current then.
class KeyboardError : public std::exception {
public:
    explicit KeyboardError(KeyboardErrorType type);
    KeyboardError(KeyboardErrorType type, std::string detail);
    KeyboardError(KeyboardErrorType type, const char* detail)
        : KeyboardError(type, std::string(detail))
    {
    }
    KeyboardError(KeyboardErrorType type, std::exception_ptr detail);
    // Any exception object as the detail, kept as a copy of itself.
    template <class E>
    requires std::is_base_of_v<std::exception, std::decay_t<E>>
    KeyboardError(KeyboardErrorType type, E&& detail)
        : KeyboardError(type, std::make_exception_ptr(std::forward<E>(detail)))
    {
    }

    KeyboardErrorType type() const { return type_; }
    bool hasDetail() const { return hasDetail_; }
    // The detail exception, or null when the detail is a text or absent.
    std::exception_ptr detailException() const { return detailException_; }
    // The detail exception as E, or null when the detail is no E.
    template <class E>
    const E* detailAs() const
    {
        if (!detailException_)
            return nullptr;
        try {
            std::rethrow_exception(detailException_);
        } catch (const E& e) {
            return &e; // the exception_ptr keeps the object alive
        } catch (...) {
            return nullptr;
        }
    }

    // The message of the kind in the current language, read at the call.
    std::string localizedMessage() const;
    // The detail as text (an exception's what(), a KeyboardErrorDetail's text()), "" without detail.
    std::string detailText() const;
    // localizedMessage() immediately followed by detailText().
    std::string toString() const;

    // The string form as of the first call; show toString() to follow a language change.
    const char* what() const noexcept override;

private:
    struct WhatCache {
        std::once_flag once;
        std::string text;
    };

    KeyboardErrorType type_;
    bool hasDetail_ = false;
    std::string detailString_;
    std::exception_ptr detailException_;
    std::shared_ptr<WhatCache> what_ = std::make_shared<WhatCache>();
};

} // namespace korvane
