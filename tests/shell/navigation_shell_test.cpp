/*
 * Tests the navigation shell page: which pane item each location highlights, which items need a
 * loaded configuration, the info bar that an operation's state puts up, the busy overlay while an
 * operation runs, and the quit question on a close request. Each test builds a Shell, which puts a
 * fake window manager into a provider container without update data and holds a RootNavigationPage
 * sized 900x600. Scripted dialog answers are cleared when a Shell is built and again when it is
 * destroyed, so no answer carries into the next test. Tests that replace processExit rely on the
 * Shell's destructor to put back an exit that ends the event loop.
 */
#include "shell_fixture.h"
#include "support/dialog_buttons.h"
#include "update_fakes.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"
#include "shell/navigation/info_bar.h"
#include "shell/navigation/root_navigation_page.h"
#include "shell/router/app_router.h"
#include "shell/router/router_view.h"
#include "shell/update/release_fetcher.h"
#include "state/korvane_config_notifier.h"
#include "ui/content_dialog.h"
#include "ui/loading_page.h"

#include "simulator.h"

#include <QFuture>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace korvane;
using namespace shelltest;

namespace {

// Members are declared, and so built, in the order the initializers need: the window manager goes
// into the container's overrides, and the page reads the container.
struct Shell {
    Shell()
        : window(std::make_shared<FakeWindowManager>())
        , container(updatetest::withoutUpdateData(shellOverrides(window)))
        , page(container, new QWidget)
    {
        DialogScript::clear();
        page.resize(900, 600);
    }
    ~Shell()
    {
        DialogScript::clear();
        // Undoes any test's replacement: an exit again ends the event loop with the given code.
        processExit() = [](int code) { QCoreApplication::exit(code); };
    }

    AppAsyncOperationController& operations() { return container.read<AppAsyncOperationController>(); }
    // Null when no bar is shown or the current one is not an InfoBar, so tests assert on it before
    // reading it.
    InfoBar* bar() const { return qobject_cast<InfoBar*>(page.infoBars().current()); }
    // Waits up to 20 s for both the future and the controller's loading state to end; the posted
    // events are then sent so that what the operation's end posts, such as its bar, is in place
    // before the checks.
    void finish(QFuture<void> future)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished() && !operations().state().isLoading(); }, 20000));
        QCoreApplication::sendPostedEvents();
    }

    std::shared_ptr<FakeWindowManager> window;
    ProviderContainer container;
    RootNavigationPage page;
};

// Only converts a translated std::string to QString for comparison; it looks nothing up.
QString tr(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

TEST(NavigationShell, SelectedPaneIndexFollowsTheLocation)
{
    // Locations outside the pane, like the tools page or an unknown path, fall back to index 0,
    // Home.
    const std::vector<std::pair<QString, int>> cases{
        {"/", 0}, {"/edit/keymap", 1}, {"/edit/device_config", 2}, {"/settings", 3},
        {"/tools/keyboard_event_test", 0}, {"/nowhere", 0}};
    for (const auto& [location, index] : cases)
        EXPECT_EQ(RootNavigationPage::selectedPaneIndex(location), index) << location.toStdString();
}

TEST(NavigationShell, PaneHoldsTheItemsAndKeymapAndDeviceWaitForALoadedConfiguration)
{
    Shell shell;
    const auto& buttons = shell.page.paneButtons();
    // Four pages and the documentation link; the checks below index the buttons in this order.
    ASSERT_EQ(buttons.size(), 5u);
    std::vector<QString> titles;
    for (auto* button : buttons)
        titles.push_back(button->text());
    EXPECT_EQ(titles, (std::vector<QString>{"Home", "Keymap", "Device", "Application Settings", tr(globalTranslations().common().hyperLinkText().docsSite())}));
    // Keymap and Device stay disabled while no configuration is loaded.
    EXPECT_EQ(std::vector<bool>({buttons[0]->isEnabled(), buttons[1]->isEnabled(), buttons[2]->isEnabled(),
                  buttons[3]->isEnabled(), buttons[4]->isEnabled()}),
        std::vector<bool>({true, false, false, true, true}));

    // Setting a configuration enables both at once: they are checked without waiting for the event
    // loop.
    shell.container.read<KorvaneConfigNotifier>().setFromOperation(KorvaneConfig().withDeviceConfig(DeviceConfig(20000, 600000, false)));
    EXPECT_TRUE(buttons[1]->isEnabled());
    EXPECT_TRUE(buttons[2]->isEnabled());
}

TEST(NavigationShell, TappingAnItemNavigatesAndHighlightsIt)
{
    Shell shell;
    auto& router = shell.container.read<AppRouter>();
    const auto& buttons = shell.page.paneButtons();
    QTest::mouseClick(buttons[3], Qt::LeftButton);
    EXPECT_EQ(router.location(), "/settings");
    EXPECT_TRUE(buttons[3]->isChecked());
    EXPECT_FALSE(buttons[0]->isChecked());
    // Disabled while nothing is loaded: the click does nothing.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(router.location(), "/settings");
    router.go("/tools/keyboard_event_test");
    EXPECT_TRUE(buttons[0]->isChecked());
}

TEST(NavigationShell, AsyncValueUiShowsTheOutcomeOfAnOperation)
{
    struct Case {
        const char* name;
        AppOperationState state;
        InfoBar::Severity severity;
        QString title;
        QString content;
        bool longForm;
        int displayMs;
    };
    const std::string fatal = KeyboardError(KeyboardErrorType::fatal).localizedMessage();
    const std::string busy = KeyboardError(KeyboardErrorType::deviceBusy).localizedMessage();
    // A detail becomes the content and makes the bar long; a failure that is no KeyboardError
    // takes the fatal message as its title and its what() as content. Errors stay 10000 ms,
    // success 3000 ms.
    const std::vector<Case> cases{
        {"keyboard error without detail",
            AppOperationState::idle().toError(std::make_exception_ptr(KeyboardError(KeyboardErrorType::deviceBusy)), ""),
            InfoBar::Severity::error, tr(busy), "", false, 10000},
        {"keyboard error with detail",
            AppOperationState::idle().toError(
                std::make_exception_ptr(KeyboardError(KeyboardErrorType::deviceBusy, "port 3")), ""),
            InfoBar::Severity::error, tr(busy), "port 3", true, 10000},
        {"other failure", AppOperationState::idle().toError(std::make_exception_ptr(std::runtime_error("boom")), ""),
            InfoBar::Severity::error, tr(fatal), "boom", true, 10000},
        {"finished", AppOperationState::finished(AppOperationResult{AppOperationType::loadFile, QDateTime::currentDateTime()}),
            InfoBar::Severity::success, "Success!", "", false, 3000},
    };
    for (const auto& c : cases) {
        // A new Shell for each case, so no bar of an earlier case is current.
        Shell shell;
        shell.page.asyncValueUI(c.state);
        ASSERT_NE(shell.bar(), nullptr) << c.name;
        EXPECT_EQ(shell.bar()->severity(), c.severity) << c.name;
        EXPECT_EQ(shell.bar()->title(), c.title) << c.name;
        EXPECT_EQ(shell.bar()->content(), c.content) << c.name;
        EXPECT_EQ(shell.bar()->longForm(), c.longForm) << c.name;
        EXPECT_TRUE(shell.bar()->closable()) << c.name;
        EXPECT_EQ(shell.page.infoBars().currentDisplayTime().count(), c.displayMs) << c.name;
    }
}

TEST(NavigationShell, LoadingShowsNoBarAndANewBarReplacesTheOneShown)
{
    Shell shell;
    shell.page.asyncValueUI(AppOperationState::idle().toLoading());
    EXPECT_EQ(shell.page.infoBars().current(), nullptr);
    shell.page.asyncValueUI(AppOperationState::finished(AppOperationResult{AppOperationType::loadFile, QDateTime::currentDateTime()}));
    // QPointer because the replaced bar may be deleted; the check below passes whether it was
    // deleted or only hidden.
    QPointer<QWidget> first = shell.page.infoBars().current();
    shell.page.asyncValueUI(AppOperationState::idle().toError(std::make_exception_ptr(std::runtime_error("x")), ""));
    EXPECT_FALSE(first && first->isVisible());
    EXPECT_EQ(shell.bar()->severity(), InfoBar::Severity::error);
}

TEST(NavigationShell, FailedOperationShowsTheTranslatedMessageInTheErrorBar)
{
    Shell shell;
    // The expected title is the cancelled-file-operation message: the load ends with that error
    // here, and its bar is short.
    shell.finish(shell.operations().loadFromFile());
    ASSERT_NE(shell.bar(), nullptr);
    EXPECT_EQ(shell.bar()->severity(), InfoBar::Severity::error);
    EXPECT_EQ(shell.bar()->title(), tr(KeyboardError(KeyboardErrorType::fileOperaronCancelled).localizedMessage()));
    EXPECT_FALSE(shell.bar()->longForm());
    EXPECT_FALSE(shell.page.busyOverlay()->isVisible());
}

TEST(NavigationShell, BusyOverlayCoversThePageWhileAnOperationRunsAndSuccessFollows)
{
    // Start-up knows the models; a test run on its own must too, or no keyboard is matched.
    keyboardModelList().fill();
    // Only the US model is simulated, so the download below has a keyboard to talk to.
    keyboard_sim::Simulator::instance().reset({keyboard_sim::Model::us});
    Shell shell;
    shell.page.show();
    // The simulated keyboard answers the download.
    auto future = shell.operations().loadConfigAll();
    // Loading is already set when the call returns, before the event loop turns.
    ASSERT_TRUE(shell.operations().state().isLoading());
    LoadingPage* overlay = shell.page.busyOverlay();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->message(), "Communicating with Korvane. Do not disconnect the USB cable.");
    // The overlay lies exactly over the page's child.
    EXPECT_EQ(overlay->geometry(), shell.page.child()->geometry());
    shell.finish(future);
    EXPECT_FALSE(overlay->isVisible());
    ASSERT_NE(shell.bar(), nullptr);
    EXPECT_EQ(shell.bar()->title(), "Success!");
    EXPECT_EQ(shell.bar()->severity(), InfoBar::Severity::success);
}

TEST(NavigationShell, CloseAfterStartUpAsksAndYesEndsWithCodeZero)
{
    Shell shell;
    std::vector<int> exits;
    processExit() = [&](int code) { exits.push_back(code); };
    // With prevention on, a close request asks the quit question before anything ends.
    shell.window->setPreventClose(true);

    // A "no" leaves the application running; the next "yes" destroys the window and exits with 0,
    // the question having been asked twice in all.
    DialogScript::answerNext(false);
    shell.window->reportCloseRequest();
    EXPECT_EQ(DialogScript::asked(), std::deque<QString>{"Are you sure you want to quit the application?"});
    EXPECT_TRUE(exits.empty());

    DialogScript::answerNext(true);
    shell.window->reportCloseRequest();
    EXPECT_EQ(DialogScript::asked().size(), 2u);
    EXPECT_EQ(shell.window->calls.back(), "destroy");
    EXPECT_EQ(exits, std::vector<int>{0});
}

// "Yes" and "Cancel" of the quit question stand in one row of one height.
TEST(NavigationShell, TheQuitQuestionsButtonsAreOfOneHeight)
{
    Shell shell;
    // Any exit fails the test.
    processExit() = [](int) { FAIL() << "no exit expected"; };
    shell.window->setPreventClose(true);
    shell.page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.page));
    std::vector<int> heights;
    // Set up before the close request, since that request opens the question whose buttons are
    // measured.
    testsupport::buttonHeightsWhenShown(heights, "Cancel");
    shell.window->reportCloseRequest();
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_EQ(heights[0], heights[1]);
}

TEST(NavigationShell, CloseWithoutPreventionAsksNothing)
{
    Shell shell;
    processExit() = [](int) { FAIL() << "no exit expected"; };
    // An answer is scripted, yet without prevention no question is asked to take it; any exit
    // still fails the test.
    DialogScript::answerNext(true);
    shell.window->reportCloseRequest();
    EXPECT_TRUE(DialogScript::asked().empty());
}

TEST(NavigationShell, RouterViewFramesItsPagesWithTheShell)
{
    auto window = std::make_shared<FakeWindowManager>();
    ProviderContainer container(updatetest::withoutUpdateData(shellOverrides(window)));
    RouterView view(container);
    auto* shell = view.findChild<RootNavigationPage*>();
    ASSERT_NE(shell, nullptr);
    // The view holds its own shell, and its page host sits inside that shell.
    EXPECT_TRUE(shell->isAncestorOf(view.pageHost()));
    // The shell registers exactly one listener with the window manager.
    EXPECT_EQ(window->listeners().size(), 1u);
}
