/*
 * Tests the keyboard input test page from outside. Each test builds a fixture whose provider
 * container the page takes, then reads the page's labels, focus and focus node, or reaches the
 * page through the router. The page shows only a header and a notice, takes the focus once shown
 * rather than when built, loses its focus node when destroyed, and follows the shared translation
 * registry's locale.
 */
#include "i18n/translation_registry.h"
#include "shell/test_page/keyboard_event_test_page.h"
#include "settings_page_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

using namespace korvane;
using updatetest::PageFixture;
using updatetest::waitUntil;

namespace {

TEST(KeyboardEventTestPage, OnlySaysTheFeatureIsUnavailable)
{
    PageFixture fixture;
    KeyboardEventTestPage page(fixture.container);
    EXPECT_EQ(page.findChild<QLabel*>("pageHeader")->text(), "Keyboard Input Test");
    EXPECT_EQ(page.findChild<QLabel*>("notice")->text(), "This feature is currently unavailable.");
    EXPECT_EQ(page.findChildren<QLabel*>().size(), 2) << "nothing else is shown";
    EXPECT_EQ(page.eventCount(), 0u);
    EXPECT_FALSE(page.hasFocus());
    ASSERT_NE(page.focusNode(), nullptr);
    EXPECT_EQ(page.focusNode()->objectName(), "keyboard_event_test_page");
}

TEST(KeyboardEventTestPage, TakesTheFocusAfterTheFirstFrameAndFollowsIt)
{
    PageFixture fixture;
    QWidget window;
    auto* page = new KeyboardEventTestPage(fixture.container, &window);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    // The focus request waits for the first frame, so a page not yet shown holds no focus.
    EXPECT_FALSE(page->hasFocus()) << "not before the first frame";
    window.show();
    // Qt gives keyboard focus only inside the active window, so the window is made active before
    // waiting.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(waitUntil([&] { return page->hasFocus(); }));
    EXPECT_EQ(QApplication::focusWidget(), page->focusNode());
    other->setFocus();
    EXPECT_TRUE(waitUntil([&] { return !page->hasFocus(); }));
}

TEST(KeyboardEventTestPage, LeavingDisposesOfTheFocusNode)
{
    PageFixture fixture;
    auto page = std::make_unique<KeyboardEventTestPage>(fixture.container);
    // A QPointer clears itself when its widget is destroyed, so the test can see the node go
    // without holding a dangling pointer.
    QPointer<QWidget> node = page->focusNode();
    page.reset();
    QCoreApplication::sendPostedEvents(); // the pending first-frame focus request finds no node
    EXPECT_FALSE(node);
}

TEST(KeyboardEventTestPage, JapaneseTexts)
{
    PageFixture fixture;
    KeyboardEventTestPage page(fixture.container);
    bool done = false;
    TranslationRegistry::instance().setLocale(AppLocale::ja, [&](AppLocale) { done = true; });
    // The locale changes asynchronously, so both the callback and the notice's new text are
    // awaited before the texts are read.
    ASSERT_TRUE(waitUntil([&] { return done && page.findChild<QLabel*>("notice")->text() != "This feature is currently unavailable."; }));
    EXPECT_EQ(page.findChild<QLabel*>("pageHeader")->text(), QStringLiteral("キーボード入力テスト"));
    EXPECT_EQ(page.findChild<QLabel*>("notice")->text(), QStringLiteral("この機能は現在利用できません。"));
    // The registry is shared by every test, so English is restored and awaited; otherwise later
    // tests would read Japanese texts.
    done = false;
    TranslationRegistry::instance().setLocale(AppLocale::en, [&](AppLocale) { done = true; });
    waitUntil([&] { return done; });
}

} // namespace

#include "shell/router/app_router.h"
#include "shell/router/router_view.h"
#include "shell/settings_page/application_settings_page.h"

namespace {

// Reached only by its path: the route table builds the page inside the shell's page host.
TEST(KeyboardEventTestPage, NavigatingToItsPathShowsIt)
{
    PageFixture fixture;
    RouterView view(fixture.container);
    fixture.container.read<AppRouter>().go("/tools/keyboard_event_test");
    // qobject_cast yields null if another kind of page is current, which the assertion below
    // catches.
    auto* page = qobject_cast<KeyboardEventTestPage*>(view.page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->findChild<QLabel*>("notice")->text(), "This feature is currently unavailable.");
    QPointer<QWidget> node = page->focusNode();

    fixture.container.read<AppRouter>().go("/settings");
    EXPECT_NE(qobject_cast<ApplicationSettingsPage*>(view.page()), nullptr);
    // The page that was left goes away through deferred deletion, which runs only when these
    // posted events are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(node) << "leaving the page disposes of its focus node";
}

} // namespace
