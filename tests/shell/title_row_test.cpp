#include "shell_fixture.h"
#include "update_fakes.h"

#include "i18n/app_locale.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/menus/macos_menu_bar.h"
#include "shell/navigation/root_navigation_page.h"
#include "shell/navigation/root_title_bar.h"
#include "shell/navigation/window_caption_buttons.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/app_startup_gate.h"
#include "shell/startup/startup_scaffold.h"
#include "ui/content_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace korvane;
using namespace shelltest;

namespace {

// What each use of the caption asked of the window manager: a click on the drag area nothing, a
// press moved past the drag distance the system's move, a double click there maximising, then the
// minimise and the maximise button.
std::vector<std::vector<std::string>> useCaption(RootTitleBar& bar, WindowCaptionButtons& buttons, FakeWindowManager& window)
{
    std::vector<std::vector<std::string>> asked;
    auto since = [&] {
        asked.push_back(window.calls);
        window.calls.clear();
    };
    window.calls.clear();
    const QPoint empty(buttons.mapTo(&bar, QPoint(0, 0)).x() - 40, bar.geometry().height() / 2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, empty);
    since();
    QTest::mousePress(&bar, Qt::LeftButton, {}, empty);
    QTest::mouseMove(&bar, empty + QPoint(QApplication::startDragDistance() + 1, 0));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, empty);
    since();
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, empty);
    since();
    QTest::mouseClick(buttons.minimizeButton(), Qt::LeftButton);
    since();
    QTest::mouseClick(buttons.maximizeButton(), Qt::LeftButton);
    since();
    return asked;
}

const std::vector<std::vector<std::string>> captionCalls{
    {}, {"startDragging"}, {"toggleMaximized"}, {"minimize"}, {"toggleMaximized"}};

// A child's rectangle in the row's coordinates.
QRect inRow(QWidget* row, QWidget* part)
{
    return QRect(part->mapTo(row, QPoint(0, 0)), part->size());
}

TEST(TitleRow, MenuBarTitleAndCaptionButtonsShareOneRow)
{
    auto window = std::make_shared<FakeWindowManager>();
    ProviderContainer container(updatetest::withoutUpdateData(shellOverrides(window)));
    RootNavigationPage page(container, new QWidget);
    page.resize(1000, 700);
    page.show();
    QCoreApplication::sendPostedEvents();

    const auto rows = page.findChildren<RootTitleBar*>();
    ASSERT_EQ(rows.size(), 1);
    RootTitleBar* row = rows.front();
    EXPECT_EQ(row->geometry().height(), 32);
    EXPECT_EQ(row->geometry().top(), 0);
    ASSERT_NE(page.menuBar(), nullptr);
    auto* title = row->findChild<QLabel*>("rootTitle");
    auto* buttons = row->findChild<WindowCaptionButtons*>();
    ASSERT_TRUE(page.menuBar()->parentWidget() == row && title && buttons);
    EXPECT_FALSE(page.menuBar()->isNativeMenuBar());
    EXPECT_EQ(title->text(), "Korvane Tool");
    EXPECT_EQ(buttons->size(), QSize(138, 32));
    // Left to right, side by side, all inside the one row.
    EXPECT_EQ(inRow(row, page.menuBar()).left(), 0);
    EXPECT_LE(inRow(row, page.menuBar()).right(), inRow(row, title).left());
    EXPECT_LE(inRow(row, title).right(), inRow(row, buttons).left());
    EXPECT_EQ(inRow(row, buttons).right(), row->width() - 1);
    // The title is centred on the whole row, not in the room between the menus and the buttons.
    EXPECT_NEAR(inRow(row, title).center().x(), row->width() / 2, 1);
    for (QWidget* part : {static_cast<QWidget*>(page.menuBar()), static_cast<QWidget*>(title), static_cast<QWidget*>(buttons)})
        EXPECT_TRUE(row->rect().contains(inRow(row, part))) << part->objectName().toStdString();
    // The page starts right under the row.
    EXPECT_EQ(page.child()->mapTo(&page, QPoint(0, 0)).y(), 32);

    EXPECT_EQ(useCaption(*row, *buttons, *window), captionCalls);

    // Close is the window's close: with the shell up, the quit question.
    DialogScript::clear();
    DialogScript::answerNext(false);
    window->setPreventClose(true);
    QTest::mouseClick(buttons->closeButton(), Qt::LeftButton);
    EXPECT_EQ(DialogScript::asked(), std::deque<QString>{"Are you sure you want to quit the application?"});
    DialogScript::clear();
}

// The window system's move holds the pointer from the press that began it until the button goes up:
// the window hears nothing of the events in between.
class SystemMoveWindowManager final : public WindowManager {
public:
    void startDragging() override
    {
        ++moves;
        moving = true;
    }
    int moves = 0;
    bool moving = false;
};

// Sends the window system's events of a gesture to `target`, as far as a running move lets them by.
void deliver(QWidget& target, SystemMoveWindowManager& window, const QPoint& at, std::initializer_list<QEvent::Type> events)
{
    for (QEvent::Type type : events) {
        const bool release = type == QEvent::MouseButtonRelease;
        if (window.moving) {
            window.moving = !release;
            continue;
        }
        QMouseEvent event(type, at, target.mapToGlobal(at), Qt::LeftButton, release ? Qt::NoButton : Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
}

TEST(TitleRow, ADoubleClickOnTheRowMaximisesAndASecondRestoresUnderAWindowSystemMove)
{
    auto window = std::make_shared<SystemMoveWindowManager>();
    auto overrides = updatetest::withoutUpdateData(shellOverrides(std::make_shared<FakeWindowManager>()));
    overrides.value<WindowManager>(window);
    ProviderContainer container(std::move(overrides));
    RootNavigationPage page(container, new QWidget);
    page.resize(1000, 700);
    page.show();
    auto* row = page.findChild<RootTitleBar*>();
    ASSERT_NE(row, nullptr);
    const QPoint empty(page.findChild<WindowCaptionButtons*>()->mapTo(row, QPoint(0, 0)).x() - 40, row->geometry().height() / 2);
    const auto doubleClick = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    deliver(*row, *window, empty, doubleClick);
    EXPECT_TRUE(window->isMaximized());
    deliver(*row, *window, empty, doubleClick);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->moves, 0);

    // A press that moves past the drag distance still moves the window.
    deliver(*row, *window, empty, {QEvent::MouseButtonPress});
    deliver(*row, *window, empty + QPoint(QApplication::startDragDistance(), 0), {QEvent::MouseMove});
    EXPECT_EQ(window->moves, 1);
}

TEST(TitleRow, ANarrowWindowCutsTheTitleAndKeepsMenusAndButtonsWhole)
{
    auto window = std::make_shared<FakeWindowManager>();
    ProviderContainer container(updatetest::withoutUpdateData(shellOverrides(window)));
    RootNavigationPage page(container, new QWidget);
    page.resize(400, 700);
    page.show();
    QCoreApplication::sendPostedEvents();
    auto* buttons = page.findChild<WindowCaptionButtons*>();
    EXPECT_GE(page.menuBar()->width(), page.menuBar()->sizeHint().width());
    auto* row = page.findChild<RootTitleBar*>();
    EXPECT_EQ(inRow(row, buttons).right(), row->width() - 1);
    EXPECT_LE(inRow(row, page.menuBar()).right(), inRow(row, buttons).left());
}

TEST(TitleRow, StartupViewsHaveTheSameCaptionAndCloseEndsTheProcess)
{
    auto window = std::make_shared<FakeWindowManager>();
    auto overrides = shellOverrides(window);
    overrides.factory<AppStartup>([](ProviderContainer& c) {
        AppStartup::Work work;
        work.finish = [](ProviderContainer&) { throw std::runtime_error("HID Exception: hid_init failed"); };
        return new AppStartup(c, work);
    });
    ProviderContainer container(std::move(overrides));
    AppStartupGate gate(container, [](QWidget* parent) { return new QWidget(parent); });
    gate.resize(600, 700);
    gate.show();

    for (auto showing : {AppStartupGate::Showing::loading, AppStartupGate::Showing::error}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate.showing() == showing; }, 20000));
        auto* scaffold = qobject_cast<StartupScaffold*>(gate.current());
        ASSERT_NE(scaffold, nullptr);
        auto* row = qobject_cast<RootTitleBar*>(scaffold->caption());
        ASSERT_NE(row, nullptr);
        auto* buttons = row->findChild<WindowCaptionButtons*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(row->geometry().height(), 32);
        EXPECT_EQ(useCaption(*row, *buttons, *window), captionCalls);
    }

    // No question during start-up: the window goes and the process ends with 0.
    std::vector<int> exits;
    auto saved = processExit();
    processExit() = [&](int code) { exits.push_back(code); };
    window->calls.clear();
    QTest::mouseClick(qobject_cast<StartupScaffold*>(gate.current())->caption()->findChild<WindowCaptionButtons*>()->closeButton(),
        Qt::LeftButton);
    processExit() = saved;
    EXPECT_EQ(window->calls, std::vector<std::string>{"destroy"});
    EXPECT_EQ(exits, std::vector<int>{0});
}

} // namespace

namespace {

// The keys of the desktop reach the menus: F10 the first, Alt with a menu's letter that menu, also
// Alt pressed and released alone and then the letter; in Japanese, whose titles hold no letter, too.
TEST(TitleRow, TheMenusOpenFromTheKeyboardInBothLanguages)
{
    auto window = std::make_shared<FakeWindowManager>();
    ProviderContainer container(updatetest::withoutUpdateData(shellOverrides(window)));
    RootNavigationPage page(container, new QWidget);
    page.resize(1000, 700);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    MacosMenuBar* bar = page.menuBar();
    ASSERT_NE(bar, nullptr);

    struct Case {
        const char* name;
        std::function<void()> keys;
        QMenu* opens;
    };
    QWidget* focus = page.child();
    const std::vector<Case> cases{
        {"F10", [&] { QTest::keyClick(focus, Qt::Key_F10); }, bar->fileMenu()},
        {"Alt+F", [&] { QTest::keyClick(focus, Qt::Key_F, Qt::AltModifier); }, bar->fileMenu()},
        {"Alt+K", [&] { QTest::keyClick(focus, Qt::Key_K, Qt::AltModifier); }, bar->keyboardMenu()},
        {"Alt+W", [&] { QTest::keyClick(focus, Qt::Key_W, Qt::AltModifier); }, bar->windowMenu()},
        {"Alt, then H",
            [&] {
                QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
                ASSERT_TRUE(QTest::qWaitFor([&] { return bar->hasFocus(); })) << "Alt alone did not reach the menu bar";
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
            },
            bar->helpMenu()},
    };
    for (AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        ASSERT_TRUE(switchLocale(locale));
        for (const Case& c : cases) {
            // A closed menu hands the activation back a turn later.
            page.activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &page; }));
            focus->setFocus();
            c.keys();
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == c.opens; }))
                << c.name << " in " << languageCode(locale);
            // On its first entry that can run, so Return runs it.
            QAction* first = nullptr;
            for (QAction* entry : c.opens->actions())
                if (!first && !entry->isSeparator() && entry->isEnabled())
                    first = entry;
            EXPECT_EQ(c.opens->activeAction(), first) << c.name << " in " << languageCode(locale);
            // Escape closes the menu, a second one leaves the bar.
            for (int i = 0; i < 2; ++i)
                if (QWidget* at = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget())
                    QTest::keyClick(at, Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr && !bar->hasFocus(); }));
        }
        // Alt+W, then Return: the Window menu's first entry minimises the window.
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &page; }));
        focus->setFocus();
        window->calls.clear();
        QTest::keyClick(focus, Qt::Key_W, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == bar->windowMenu(); }));
        QTest::keyClick(bar->windowMenu(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::count(window->calls.begin(), window->calls.end(), "minimize") == 1; }))
            << "Return after Alt+W in " << languageCode(locale);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
        if (bar->hasFocus())
            QTest::keyClick(bar, Qt::Key_Escape);
        // The titles read as the tables have them; English ones underline their letter.
        EXPECT_EQ(QString(bar->fileMenu()->title()).remove('&').toStdString(),
            globalTranslations().globalActionMenu().file().label());
    }
    EXPECT_EQ(bar->fileMenu()->title(), QString::fromUtf8("ファイル"));
    ASSERT_TRUE(switchLocale(AppLocale::en));
    EXPECT_EQ(bar->fileMenu()->title(), "&File");
}

// File > Quit off macOS asks the close button's question.
TEST(TitleRow, FileQuitAsksTheQuitQuestion)
{
    auto window = std::make_shared<FakeWindowManager>();
    window->setPreventClose(true);
    ProviderContainer container(updatetest::withoutUpdateData(shellOverrides(window)));
    RootNavigationPage page(container, new QWidget);
    page.resize(1000, 700);
    page.show();
    ASSERT_NE(page.menuBar()->quitAction(), nullptr);
    EXPECT_EQ(page.menuBar()->quitAction()->text(), "Quit");
    EXPECT_TRUE(page.menuBar()->quitAction()->shortcut().isEmpty());
    DialogScript::clear();
    DialogScript::answerNext(false);
    page.menuBar()->quitAction()->trigger();
    EXPECT_EQ(DialogScript::asked(), std::deque<QString>{"Are you sure you want to quit the application?"});
    EXPECT_EQ(std::count(window->calls.begin(), window->calls.end(), "destroy"), 0);
    DialogScript::clear();
}

} // namespace
