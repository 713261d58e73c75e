#include "shell_fixture.h"
#include "update_fakes.h"

#include "shell/menus/macos_menu_bar.h"
#include "shell/navigation/root_navigation_page.h"
#include "shell/navigation/root_title_bar.h"
#include "shell/navigation/window_caption_buttons.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/app_startup_gate.h"
#include "shell/startup/startup_scaffold.h"
#include "ui/content_dialog.h"

#include <QLabel>

#include <algorithm>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace korvane;
using namespace shelltest;

namespace {

// Whether each use of the caption asked the window manager for its call: a press on the drag
// area drags, a double click there maximises, then the minimise and the maximise button.
std::vector<bool> useCaption(RootTitleBar& bar, WindowCaptionButtons& buttons, FakeWindowManager& window)
{
    std::vector<bool> asked;
    auto since = [&](const std::string& call) {
        asked.push_back(std::find(window.calls.begin(), window.calls.end(), call) != window.calls.end());
        window.calls.clear();
    };
    window.calls.clear();
    const QPoint empty(buttons.mapTo(&bar, QPoint(0, 0)).x() - 20, bar.geometry().height() / 2);
    QTest::mousePress(&bar, Qt::LeftButton, {}, empty);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, empty);
    since("startDragging");
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, empty);
    since("toggleMaximized");
    QTest::mouseClick(buttons.minimizeButton(), Qt::LeftButton);
    since("minimize");
    QTest::mouseClick(buttons.maximizeButton(), Qt::LeftButton);
    since("toggleMaximized");
    return asked;
}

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

    EXPECT_EQ(useCaption(*row, *buttons, *window),
              std::vector<bool>(4, true));

    // Close is the window's close: with the shell up, the quit question.
    DialogScript::clear();
    DialogScript::answerNext(false);
    window->setPreventClose(true);
    QTest::mouseClick(buttons->closeButton(), Qt::LeftButton);
    EXPECT_EQ(DialogScript::asked(), std::deque<QString>{"Are you sure you want to quit the application?"});
    DialogScript::clear();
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
        EXPECT_EQ(useCaption(*row, *buttons, *window),
                  std::vector<bool>(4, true));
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
