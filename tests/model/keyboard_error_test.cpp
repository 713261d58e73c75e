/*
 * Tests KeyboardError. Its kinds run in a fixed order that matches the translation message kinds
 * index for index. Its message is looked up in the process-wide TranslationRegistry each time it
 * is read, so it follows the locale current at that moment, not at construction. A detail is
 * either text or a stored exception, and toString joins message and detail with no separator. The
 * fixture resets the shared locale to English after every test so that locale changes do not leak
 * into other tests.
 */
#include "i18n/translation_registry.h"
#include "model/keyboard_error.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace korvane;

namespace {

// Stands in for the HID link's exception: its string form is what() .
class FakeHidException : public std::exception {
public:
    // The fixed prefix lets the tests see that detailText comes from what() of the stored
    // exception.
    explicit FakeHidException(std::string libraryText)
        : text_("HID Exception: " + std::move(libraryText))
    {
    }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

// Every test leaves the process-wide locale English, as it found it.
class KeyboardErrorTest : public ::testing::Test {
protected:
    void TearDown() override { TranslationRegistry::instance().setLocale(AppLocale::en); }
    static void useLocale(AppLocale locale) { TranslationRegistry::instance().setLocale(locale); }
};

// Throws and catches so the test holds the error as a catch handler would receive it, not as it
// was built.
KeyboardError raise(KeyboardErrorType type, std::string detail)
{
    try {
        throw KeyboardError(type, std::move(detail));
    } catch (const KeyboardError& e) {
        return e;
    }
}

} // namespace

TEST_F(KeyboardErrorTest, KindsInOrderWithTheirStringForms)
{
    // Rows are in enum order, and each row's position must equal the kind's numeric value.
    const std::pair<KeyboardErrorType, const char*> kinds[] = {
        {KeyboardErrorType::hidException, "hidException"},
        {KeyboardErrorType::timeout, "timeout"},
        {KeyboardErrorType::deviceNotFound, "deviceNotFound"},
        {KeyboardErrorType::deviceBusy, "deviceBusy"},
        {KeyboardErrorType::multipleDevices, "multipleDevices"},
        {KeyboardErrorType::deviceOpenError, "deviceOpenError"},
        {KeyboardErrorType::fileOperaronCancelled, "fileOperaronCancelled"},
        {KeyboardErrorType::jsonParseError, "jsonParseError"},
        {KeyboardErrorType::fileVersionError, "fileVersionError"},
        {KeyboardErrorType::keymapError, "keymapError"},
        {KeyboardErrorType::deviceConfigError, "deviceConfigError"},
        {KeyboardErrorType::protocolVersionError, "protocolVersionError"},
        {KeyboardErrorType::notMatchedKeyboardModel, "notMatchedKeyboardModel"},
        {KeyboardErrorType::unknownKeyboardModel, "unknownKeyboardModel"},
        {KeyboardErrorType::unknownKeyboardSpec, "unknownKeyboardSpec"},
        {KeyboardErrorType::fatal, "fatal"},
    };
    // There are 16 rows, and this check ties them to keyboardErrorTypeCount, so a kind without a
    // row fails here.
    ASSERT_EQ(std::size(kinds), keyboardErrorTypeCount);
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kinds[i].first), i);
        // The string form is the enum name prefixed with "KeyboardErrorType.".
        EXPECT_EQ(toString(kinds[i].first), std::string("KeyboardErrorType.") + kinds[i].second);
        // The message kind at the same position carries the same name.
        EXPECT_EQ(textKindName(static_cast<TextErrorKind>(i)), kinds[i].second);
    }
}

TEST_F(KeyboardErrorTest, MessagesAreTheErrorTextsOfTheKindInEitherLanguage)
{
    // For every locale, each kind's message equals the core error text of the message kind at the
    // same index, and none is empty.
    for (AppLocale locale : allAppLocales) {
        useLocale(locale);
        for (std::size_t i = 0; i < keyboardErrorTypeCount; ++i) {
            const KeyboardError error(static_cast<KeyboardErrorType>(i));
            EXPECT_EQ(error.localizedMessage(), globalTranslations().core().error({.kind = static_cast<TextErrorKind>(i)}));
            EXPECT_FALSE(error.localizedMessage().empty());
        }
    }
    // Spot checks of actual texts in each language, beyond the index correspondence above.
    useLocale(AppLocale::en);
    EXPECT_EQ(KeyboardError(KeyboardErrorType::timeout).localizedMessage(),
        "A time-out occurred while communicating with the keyboard.");
    EXPECT_EQ(KeyboardError(KeyboardErrorType::fatal).localizedMessage(), "A fatal error occurred.");
    useLocale(AppLocale::ja);
    EXPECT_EQ(KeyboardError(KeyboardErrorType::timeout).localizedMessage(), "キーボードとの通信中にタイムアウトが発生しました。");
    EXPECT_EQ(KeyboardError(KeyboardErrorType::deviceOpenError).localizedMessage(), "キーボードとの接続に失敗しました");
}

TEST_F(KeyboardErrorTest, WithoutDetailTheStringFormIsTheMessage)
{
    const KeyboardError error(KeyboardErrorType::deviceBusy);
    EXPECT_FALSE(error.hasDetail());
    EXPECT_EQ(error.detailText(), "");
    EXPECT_EQ(error.toString(), "The keyboard is busy.");
    // what() gives the same text as toString.
    EXPECT_STREQ(error.what(), "The keyboard is busy.");
}

TEST_F(KeyboardErrorTest, TextDetailFollowsTheMessageWithoutSeparator)
{
    const KeyboardError error(KeyboardErrorType::protocolVersionError, "unsupported protocol version: 2");
    EXPECT_EQ(error.detailText(), "unsupported protocol version: 2");
    // The detail follows directly after the message's closing period, producing
    // "version.unsupported".
    EXPECT_EQ(error.toString(), "Communication with the keyboard is not possible.\nPlease update the tool to the latest "
                                "version.unsupported protocol version: 2");
}

TEST_F(KeyboardErrorTest, ExceptionDetailIsKeptAsTheObject)
{
    // The exception object itself is kept. detailText is its what(), and detailAs<T> gives a
    // non-null pointer only when the stored exception is a T.
    const KeyboardError hid(KeyboardErrorType::hidException, FakeHidException("device disconnected"));
    EXPECT_TRUE(hid.hasDetail());
    EXPECT_EQ(hid.detailText(), "HID Exception: device disconnected");
    ASSERT_NE(hid.detailAs<FakeHidException>(), nullptr);
    EXPECT_EQ(hid.detailAs<std::runtime_error>(), nullptr);
    EXPECT_EQ(hid.toString(), "An HID error occurred.HID Exception: device disconnected");

    // A ready std::exception_ptr is accepted as the detail too.
    const KeyboardError json(KeyboardErrorType::jsonParseError, std::make_exception_ptr(std::runtime_error("bad")));
    EXPECT_EQ(json.detailText(), "bad");
    EXPECT_NE(json.detailAs<std::runtime_error>(), nullptr);

    // When the detail is another KeyboardError, its detailText is that error's message.
    const KeyboardError wrapped(KeyboardErrorType::fatal, KeyboardError(KeyboardErrorType::deviceBusy));
    EXPECT_EQ(wrapped.detailText(), "The keyboard is busy.");
    ASSERT_NE(wrapped.detailAs<KeyboardError>(), nullptr);
    EXPECT_EQ(wrapped.detailAs<KeyboardError>()->type(), KeyboardErrorType::deviceBusy);

    // An empty exception_ptr counts as no detail at all.
    const KeyboardError none(KeyboardErrorType::fatal, std::exception_ptr());
    EXPECT_FALSE(none.hasDetail());
    EXPECT_EQ(none.detailText(), "");
}

TEST_F(KeyboardErrorTest, MessageFollowsTheLanguageCurrentWhenShown)
{
    useLocale(AppLocale::en);
    // Raised under English but read under Japanese, the message comes out in Japanese, while the
    // given detail text stays as it was.
    const KeyboardError raised = raise(KeyboardErrorType::deviceNotFound, "Unable to detect PID: 0x0001.");
    useLocale(AppLocale::ja);
    EXPECT_EQ(raised.localizedMessage(), "キーボードの読み取りに失敗しました。\nUSBケーブルは左ユニットに接続してください。");
    EXPECT_EQ(raised.toString(), "キーボードの読み取りに失敗しました。\nUSBケーブルは左ユニットに接続してください。"
                                 "Unable to detect PID: 0x0001.");
    useLocale(AppLocale::en);
    EXPECT_EQ(raised.toString(),
        "Failed to read the keyboard.\nPlease connect the USB cable to the left unit.Unable to detect PID: 0x0001.");
}

TEST_F(KeyboardErrorTest, CopiesShareTheirDetail)
{
    const KeyboardError original(KeyboardErrorType::hidException, FakeHidException("x"));
    const KeyboardError copy = original;
    // Equal pointers show that a copy shares the stored detail object instead of holding its own.
    EXPECT_EQ(copy.detailAs<FakeHidException>(), original.detailAs<FakeHidException>());
    EXPECT_EQ(copy.type(), KeyboardErrorType::hidException);
}
