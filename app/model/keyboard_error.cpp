/*
 * Names each KeyboardErrorType and builds a KeyboardError's text from the translated message for
 * its kind followed by its detail. The detail is read by rethrowing the stored exception, so its
 * text, like the message, is produced at each call in the current language; only what() keeps its
 * first result.
 */
#include "model/keyboard_error.h"

#include "i18n/translation_registry.h"

namespace korvane {

namespace {

constexpr std::array<std::string_view, keyboardErrorTypeCount> typeNames{
    "hidException", "timeout", "deviceNotFound", "deviceBusy",
    "multipleDevices", "deviceOpenError", "fileOperaronCancelled", "jsonParseError",
    "fileVersionError", "keymapError", "deviceConfigError", "protocolVersionError",
    "notMatchedKeyboardModel", "unknownKeyboardModel", "unknownKeyboardSpec", "fatal"};

// Both the name table and the translated texts are indexed by the enum's position, so their
// lengths are tied to the enum here.
static_assert(static_cast<std::size_t>(KeyboardErrorType::fatal) + 1 == keyboardErrorTypeCount);
static_assert(textErrorKindNames.size() == keyboardErrorTypeCount, "the error texts must cover every kind");

} // namespace

std::string_view keyboardErrorTypeName(KeyboardErrorType type)
{
    // at() throws std::out_of_range for a value outside the table.
    return typeNames.at(static_cast<std::size_t>(type));
}

std::string toString(KeyboardErrorType type)
{
    return "KeyboardErrorType." + std::string(keyboardErrorTypeName(type));
}

KeyboardError::KeyboardError(KeyboardErrorType type)
    : type_(type)
{
}

KeyboardError::KeyboardError(KeyboardErrorType type, std::string detail)
    : type_(type)
    , hasDetail_(true)
    , detailString_(std::move(detail))
{
}

KeyboardError::KeyboardError(KeyboardErrorType type, std::exception_ptr detail)
    : type_(type)
    , hasDetail_(detail != nullptr)
    , detailException_(std::move(detail))
{
}

std::string KeyboardError::localizedMessage() const
{
    // The text kinds mirror the error kinds by position.
    return globalTranslations().core().error({.kind = static_cast<TextErrorKind>(type_)});
}

std::string KeyboardError::detailText() const
{
    // Without an exception this returns the text detail, which is empty when there is no detail; a
    // nested KeyboardError contributes its full toString().
    if (!detailException_)
        return detailString_;
    try {
        std::rethrow_exception(detailException_);
    } catch (const KeyboardError& e) {
        return e.toString();
    } catch (const KeyboardErrorDetail& e) {
        return e.text();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string KeyboardError::toString() const
{
    return localizedMessage() + detailText();
}

const char* KeyboardError::what() const noexcept
{
    try {
        // std::once_flag cannot be copied, so the cache is held through a shared_ptr, which keeps
        // the error copyable; copies share one cached text. If building the text throws, the fixed
        // name is returned instead.
        std::call_once(what_->once, [this] { what_->text = toString(); });
        return what_->text.c_str();
    } catch (...) {
        return "KeyboardError";
    }
}

} // namespace korvane
