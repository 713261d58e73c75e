#include "shell_fixture.h"

#include "keyboard/operations/background_work_pool.h"
#include "shell/startup/app_startup.h"
#include "shell/startup/app_startup_gate.h"
#include "shell/startup/app_startup_views.h"
#include "shell/startup/startup_scaffold.h"
#include "shell/startup/qt_toolkit_translations.h"
#include "shell/startup/startup_steps.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "ui/ui_texts.h"
#include "ui/loading_page.h"
#include "ui/ui_assets.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QExposeEvent>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace korvane;
using namespace shelltest;

namespace {

// A start-up whose work fails as often as the test says, then succeeds.
struct Gate {
    explicit Gate(int failures, bool endless = false)
        : window(std::make_shared<FakeWindowManager>())
        , container([&] {
            auto overrides = shellOverrides(window);
            overrides.factory<AppStartup>([this, failures, endless](ProviderContainer& c) {
                AppStartup::Work work;
                if (!endless)
                    work.finish = [this, failures](ProviderContainer&) {
                        ++runs;
                        if (runs <= failures)
                            throw std::runtime_error("HID Exception: hid_init failed");
                    };
                return new AppStartup(c, work);
            });
            return overrides;
        }())
        , gate(container, [](QWidget* parent) { return new QLabel("root application", parent); })
    {
        gate.resize(600, 400);
        gate.show();
    }

    // Start-up's end is a posted call.
    void settle() { QCoreApplication::sendPostedEvents(); }

    std::shared_ptr<FakeWindowManager> window;
    int runs = 0;
    ProviderContainer container;
    AppStartupGate gate;
};

} // namespace

TEST(AppStartupGate, LoadingThenTheRootApplication)
{
    Gate g(0);
    ASSERT_EQ(g.gate.showing(), AppStartupGate::Showing::loading);
    auto* loading = g.gate.current()->findChild<LoadingPage*>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->message(), "init applicaiton ...");

    g.settle();
    EXPECT_EQ(g.gate.showing(), AppStartupGate::Showing::loaded);
    auto* root = qobject_cast<QLabel*>(g.gate.current());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(), "root application");
    EXPECT_EQ(g.runs, 1);
}

// The view that follows is on screen, and the one before it gone, in the turn that start-up ends:
// a frame painted before the next turn (the window's first, when start-up ends before it) shows the
// root application, never the loading view that was already replaced.
TEST(AppStartupGate, TheNextViewShowsInTheTurnStartUpEnds)
{
    Gate g(0);
    QPointer<QWidget> loading = g.gate.current();
    ASSERT_TRUE(loading->isVisible());
    bool rootShown = false;
    bool loadingHidden = false;
    // Heard after the gate, which connected first.
    QObject::connect(&g.container.read<AppStartup>(), &Notifier::changed, &g.gate, [&] {
        rootShown = g.gate.current() != loading && g.gate.current()->isVisible();
        loadingHidden = !loading || !loading->isVisible();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.gate.showing() == AppStartupGate::Showing::loaded; }, 20000));
    EXPECT_TRUE(rootShown);
    EXPECT_TRUE(loadingHidden);
}

// The window's frame may come before the turn that brings start-up's result: one due once the work
// has ended shows the root application, not the loading view for one frame.
TEST(AppStartupGate, AFrameDueOnceTheWorkHasEndedShowsTheRootApplication)
{
    auto overrides = shellOverrides(std::make_shared<FakeWindowManager>());
    QSemaphore go;
    int finished = 0;
    overrides.factory<AppStartup>([&](ProviderContainer& c) {
        return new AppStartup(c, {[&go] { go.acquire(); }, [&](ProviderContainer&) { ++finished; }});
    });
    ProviderContainer container(std::move(overrides));
    AppStartupGate gate(container, [](QWidget* parent) { return new QLabel("root application", parent); });
    gate.resize(600, 400);
    gate.show();
    ASSERT_EQ(gate.showing(), AppStartupGate::Showing::loading);
    ASSERT_NE(gate.findChild<LoadingPage*>(), nullptr);
    go.release();
    QWindow* handle = gate.windowHandle();
    ASSERT_NE(handle, nullptr);
    // No event is processed here, so the result's own turn never comes: only a frame can take it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (gate.showing() == AppStartupGate::Showing::loading && std::chrono::steady_clock::now() < giveUp) {
        QExposeEvent expose(QRegion(gate.rect()));
        QCoreApplication::sendEvent(handle, &expose);
        std::this_thread::yield();
    }
    ASSERT_EQ(gate.showing(), AppStartupGate::Showing::loaded);
    EXPECT_EQ(qobject_cast<QLabel*>(gate.current())->text(), "root application");
    EXPECT_TRUE(gate.current()->isVisible());
    // The result's own turn, posted once the work is done, finds it taken.
    ASSERT_TRUE(QTest::qWaitFor([] { return backgroundWorkPool().activeThreadCount() == 0; }));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(finished, 1);
}

// Shown once the background work has ended, the gate builds no loading view, which no frame would
// show: the window's first exposure brings the root application.
TEST(AppStartupGate, ShownOnceTheWorkHasEndedItBuildsNoLoadingView)
{
    auto overrides = shellOverrides(std::make_shared<FakeWindowManager>());
    QSemaphore ran;
    overrides.factory<AppStartup>([&](ProviderContainer& c) {
        return new AppStartup(c, {[&ran] { ran.release(); }, [](ProviderContainer&) {}});
    });
    ProviderContainer container(std::move(overrides));
    AppStartupGate gate(container, [](QWidget* parent) { return new QLabel("root application", parent); });
    // No event is processed here: the result's own turn never comes. The worker hands the result
    // over right after the work's last statement, and is free once it has.
    ASSERT_TRUE(ran.tryAcquire(1, 20000));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (backgroundWorkPool().activeThreadCount() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
    gate.resize(600, 400);
    gate.show();
    EXPECT_EQ(gate.findChild<LoadingPage*>(), nullptr);
    EXPECT_EQ(gate.findChild<StartupScaffold*>(), nullptr);
    QExposeEvent expose(QRegion(gate.rect()));
    QCoreApplication::sendEvent(gate.windowHandle(), &expose);
    ASSERT_EQ(gate.showing(), AppStartupGate::Showing::loaded);
    EXPECT_EQ(qobject_cast<QLabel*>(gate.current())->text(), "root application");
    EXPECT_EQ(gate.findChild<LoadingPage*>(), nullptr);
}

// ... and laid out in that turn: a frame painted before the next one shows it settled, without a
// scroll area's bars for a size it no longer has.
TEST(AppStartupGate, TheNextViewIsLaidOutInTheTurnStartUpEnds)
{
    auto window = std::make_shared<FakeWindowManager>();
    auto overrides = shellOverrides(window);
    overrides.factory<AppStartup>([](ProviderContainer& c) {
        AppStartup::Work work;
        work.finish = [](ProviderContainer&) {};
        return new AppStartup(c, work);
    });
    ProviderContainer container(std::move(overrides));
    QScrollArea* area = nullptr;
    AppStartupGate gate(container, [&area](QWidget* parent) {
        area = new QScrollArea(parent);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->addWidget(new QLabel("root application"));
        area->setWidget(body);
        return area;
    });
    gate.resize(600, 400);
    gate.show();
    std::string seen;
    QObject::connect(&container.read<AppStartup>(), &Notifier::changed, &gate, [&] {
        seen = "viewport " + std::to_string(area->viewport()->width()) + "x" + std::to_string(area->viewport()->height())
            + " of " + std::to_string(area->width()) + "x" + std::to_string(area->height()) + ", bars "
            + std::to_string(area->horizontalScrollBar()->isVisible()) + std::to_string(area->verticalScrollBar()->isVisible());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.showing() == AppStartupGate::Showing::loaded; }, 20000));
    EXPECT_EQ(seen, "viewport 600x400 of 600x400, bars 00");
}

TEST(AppStartupGate, FailureShowsTheErrorAndRetryRunsAgain)
{
    Gate g(2);
    g.settle();
    ASSERT_EQ(g.gate.showing(), AppStartupGate::Showing::error);
    auto* message = g.gate.current()->findChild<QLabel*>("startupErrorMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "HID Exception: hid_init failed");

    // Retry shows the loading view again, and fails again.
    auto* retry = g.gate.current()->findChild<QPushButton*>("startupRetry");
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), "Retry");
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_EQ(g.gate.showing(), AppStartupGate::Showing::loading);
    g.settle();
    ASSERT_EQ(g.gate.showing(), AppStartupGate::Showing::error);

    // The third run succeeds.
    QTest::mouseClick(g.gate.current()->findChild<QPushButton*>("startupRetry"), Qt::LeftButton);
    EXPECT_EQ(g.gate.showing(), AppStartupGate::Showing::loading);
    g.settle();
    EXPECT_EQ(g.gate.showing(), AppStartupGate::Showing::loaded);
    EXPECT_EQ(g.runs, 3);
}

// A failure text longer than a line at narrow widths is shown whole: wrapped, with the height its
// lines need, above "Retry", at the window's first size and down to its minimum.
TEST(AppStartupErrorView, ALongMessageIsShownWhole)
{
    const QString message = "HID Exception: simulated hid_init failure: no udev context, and no hidraw device is readable";
    for (QSize size : {QSize(1300, 858), QSize(800, 600), QSize(400, 668)}) {
        SCOPED_TRACE(size.width());
        AppStartupErrorView view(message, {});
        view.resize(size);
        view.show();
        view.layout()->activate();
        auto* label = view.findChild<QLabel*>("startupErrorMessage");
        auto* retry = view.findChild<QPushButton*>("startupRetry");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(retry, nullptr);
        EXPECT_EQ(label->text(), message);
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->width() << " wide";
        EXPECT_TRUE(view.rect().contains(label->geometry()));
        EXPECT_GE(retry->y(), label->geometry().bottom());
        if (size.width() == 400) {
            EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing()) << "wrapped";
        }
    }
}

TEST(AppStartupGate, NoRetryHappensByItself)
{
    Gate g(1);
    g.settle();
    g.settle();
    EXPECT_EQ(g.gate.showing(), AppStartupGate::Showing::error);
    EXPECT_EQ(g.runs, 1);
}

TEST(AppStartupGate, StartupViewsListenForCloseOnlyWhileShown)
{
    Gate g(1);
    ASSERT_EQ(g.window->listeners().size(), 1u);
    g.settle();
    ASSERT_EQ(g.gate.showing(), AppStartupGate::Showing::error);
    EXPECT_EQ(g.window->listeners().size(), 1u) << "the loading view's listener must go with it";
    QTest::mouseClick(g.gate.current()->findChild<QPushButton*>("startupRetry"), Qt::LeftButton);
    g.settle();
    ASSERT_EQ(g.gate.showing(), AppStartupGate::Showing::loaded);
    EXPECT_TRUE(g.window->listeners().empty());
}

TEST(AppStartupGate, CloseDuringStartupDestroysTheWindowThenExitsWithZero)
{
    std::vector<std::string> order;
    auto saved = processExit();
    processExit() = [&](int code) { order.push_back("exit " + std::to_string(code)); };
    {
        Gate g(0, true);
        g.window->reportCloseRequest();
        order.insert(order.begin(), g.window->calls.begin(), g.window->calls.end());
    }
    processExit() = saved;
    EXPECT_EQ(order, (std::vector<std::string>{"destroy", "exit 0"}));
}

TEST(AppStartupGate, CloseAfterStartupIsNotTheGatesToAnswer)
{
    bool exited = false;
    auto saved = processExit();
    processExit() = [&](int) { exited = true; };
    {
        Gate g(0);
        g.settle();
        g.window->reportCloseRequest();
        EXPECT_TRUE(g.window->calls.empty());
    }
    processExit() = saved;
    EXPECT_FALSE(exited);
}

TEST(AppStartupGateDeathTest, ClosingDuringStartupEndsTheProcessWithCodeZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Gate g(0, true);
            QTimer::singleShot(0, [&] { g.window->reportCloseRequest(); });
            std::exit(QCoreApplication::exec() == 0 && g.gate.showing() == AppStartupGate::Showing::loading ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AppStartup, BackgroundFailureIsReportedAndRetryRunsBothPartsAgain)
{
    auto window = std::make_shared<FakeWindowManager>();
    int background = 0;
    int finished = 0;
    auto overrides = shellOverrides(window);
    overrides.factory<AppStartup>([&](ProviderContainer& c) {
        return new AppStartup(c, {[&] {
                                      if (++background == 1)
                                          throw std::runtime_error("HID Exception: no backend");
                                  },
                                     [&](ProviderContainer&) { ++finished; }});
    });
    ProviderContainer container(std::move(overrides));
    auto& startup = container.read<AppStartup>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return startup.status() != AppStartup::Status::loading; }, 20000));
    EXPECT_EQ(startup.status(), AppStartup::Status::failed);
    EXPECT_EQ(startup.error(), "HID Exception: no backend");
    EXPECT_EQ(finished, 0);

    startup.invalidate();
    EXPECT_EQ(startup.status(), AppStartup::Status::loading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return startup.status() != AppStartup::Status::loading; }, 20000));
    EXPECT_EQ(startup.status(), AppStartup::Status::done);
    EXPECT_EQ(background, 2);
    EXPECT_EQ(finished, 1);
}

// The HID library starts while the window is made and shown, without waiting for a turn of the
// event loop; its result still comes in a later turn, never inside the caller.
TEST(AppStartup, BackgroundWorkStartsAtOnceAndItsResultComesInALaterTurn)
{
    QSemaphore ran;
    auto overrides = shellOverrides(std::make_shared<FakeWindowManager>());
    overrides.factory<AppStartup>([&](ProviderContainer& c) {
        return new AppStartup(c, {[&] { ran.release(); }, [](ProviderContainer&) {}});
    });
    ProviderContainer container(std::move(overrides));
    auto& startup = container.read<AppStartup>();
    // No event is processed while this waits.
    ASSERT_TRUE(ran.tryAcquire(1, 20000));
    EXPECT_EQ(startup.status(), AppStartup::Status::loading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return startup.status() != AppStartup::Status::loading; }, 20000));
    EXPECT_EQ(startup.status(), AppStartup::Status::done);
}

// Qt's raster engine splits large fills over its global pool and waits for them on the UI thread,
// and the first frames are painted while start-up's work runs: on one core that pool has one thread.
TEST(AppStartup, BackgroundWorkLeavesQtsGlobalThreadPoolFree)
{
    QThreadPool& global = *QThreadPool::globalInstance();
    const int threads = global.maxThreadCount();
    global.setMaxThreadCount(1);
    bool globalWorkRan = false;
    auto overrides = shellOverrides(std::make_shared<FakeWindowManager>());
    overrides.factory<AppStartup>([&](ProviderContainer& c) {
        return new AppStartup(c, {[&] {
                                      // As a paint would: hand work to the global pool and wait for it.
                                      QSemaphore done;
                                      global.start([&] { done.release(); });
                                      globalWorkRan = done.tryAcquire(1, 5000);
                                  },
                                     [](ProviderContainer&) {}});
    });
    ProviderContainer container(std::move(overrides));
    auto& startup = container.read<AppStartup>();
    const bool ended = QTest::qWaitFor([&] { return startup.status() != AppStartup::Status::loading; }, 10000);
    global.waitForDone();
    global.setMaxThreadCount(threads);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(globalWorkRan);
    EXPECT_EQ(startup.status(), AppStartup::Status::done);
}

TEST(AppStartup, DefaultWorkCreatesTheHidKeyboardService)
{
    ProviderContainer container(shellOverrides(std::make_shared<FakeWindowManager>()));
    auto& startup = container.read<AppStartup>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return startup.status() != AppStartup::Status::loading; }, 20000));
    EXPECT_EQ(startup.status(), AppStartup::Status::done) << startup.error();
}

TEST(StartupSteps, ControlsTextsFollowTheLocaleOfTheTables)
{
    adoptDeviceLocale();
    auto& registry = TranslationRegistry::instance();
    registry.setLocale(AppLocale::ja);
    EXPECT_EQ(uiText("common.widget.cancel").toStdString(), globalTranslations()["common.widget.cancel"].text());
    EXPECT_NE(uiText("common.widget.cancel"), "Cancel");
    registry.setLocale(AppLocale::en);
    EXPECT_EQ(uiText("common.widget.cancel"), "Cancel");
    EXPECT_EQ(uiText("common.widget.discardDialog.content"), "The state being edited will be discarded. Discard and reload?");
}

TEST(StartupSteps, EveryWindowCarriesTheApplicationIcon)
{
    QApplication::setWindowIcon(QIcon());
    setApplicationIcon();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(QSize(64, 64)).toImage().pixelColor(8, 32).name(), QString("#f7630c")) << "the orange frame";
    QWidget window;
    EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
}

// Each new window sends every size of the icon to the X server (each tooltip, menu and drag image
// too): a large size there cost about 9 ms a tooltip.
TEST(StartupSteps, TheApplicationIconHoldsOnlySmallSizes)
{
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.availableSizes().isEmpty());
    for (const QSize& size : icon.availableSizes())
        EXPECT_LE(std::max(size.width(), size.height()), 64) << size.width() << "x" << size.height();
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
}

TEST(QtToolkitTranslations, QtsOwnTextsFollowTheLocaleOfTheTables)
{
    TranslationRegistry registry;
    registry.setLocale(AppLocale::en);
    QtToolkitTranslations toolkit(registry);
    EXPECT_FALSE(toolkit.installed());
    QDialogButtonBox buttons(QDialogButtonBox::Close | QDialogButtonBox::Cancel);
    QFileDialog dialog(nullptr, QString(), QString(), "Korvane config (*.config)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto englishFileName = dialog.findChild<QLabel*>("fileNameLabel")->text();
    const QString englishCancel = buttons.button(QDialogButtonBox::Cancel)->text();
    EXPECT_TRUE(englishCancel.contains("Cancel")) << englishCancel.toStdString();

    registry.setLocale(AppLocale::ja);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(toolkit.installed());
    EXPECT_TRUE(buttons.button(QDialogButtonBox::Cancel)->text().contains(QString::fromUtf8("キャンセル")));
    EXPECT_TRUE(buttons.button(QDialogButtonBox::Close)->text().contains(QString::fromUtf8("閉じる")));
    const QString japaneseFileName = dialog.findChild<QLabel*>("fileNameLabel")->text();
    EXPECT_NE(japaneseFileName, englishFileName);
    EXPECT_TRUE(japaneseFileName.contains(QString::fromUtf8("ファイル"))) << japaneseFileName.toStdString();

    registry.setLocale(AppLocale::en);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(toolkit.installed());
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), englishCancel);
    EXPECT_EQ(dialog.findChild<QLabel*>("fileNameLabel")->text(), englishFileName);
}
