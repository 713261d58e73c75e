#include "shell_fixture.h"
#include "support/log_capture.h"

#include "host_plugins.h"
#include "menus_fixture.h"

#include "keyboard/operations/app_async_operation_controller.h"
#include "keyboard/operations/editor_sync_handler.h"
#include "keyboard/presets/preset_type.h"

#include "model/korvane_config.h"
#include "model/profile/keyboard_model.h"
#include "shell/files/qt_file_dialogs.h"
#include "shell/root/root_app.h"
#include "shell/router/app_router.h"
#include "shell/router/router_view.h"
#include "shell/settings/app_theme.h"
#include "state/editor_selections.h"
#include "state/korvane_config_notifier.h"
#include "shell/navigation/root_navigation_page.h"
#include "shell/platform/platform_channel.h"
#include "shell/platform/plugin_system_accent_color.h"
#include "shell/settings_page/app_theme_settings_section.h"
#include "ui/content_dialog.h"
#include "ui/focus_ring.h"
#include "ui/theme_palette.h"
#include "ui/ui_slices.h"
#include "ui/ui_theme.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <functional>
#include <set>

using namespace korvane;
using namespace shelltest;

namespace {

// The navigation is under test, not the pages: the home page is a plain widget here.
ProviderOverrides plainHome(ProviderOverrides overrides)
{
    // The editor pages' command bars watch the session, which needs the file operations; no dialog opens.
    overrides.value<FileDialogs>(std::make_shared<QtFileDialogs>());
    overrides.factory<AppRouter>([](ProviderContainer& c) {
        auto routes = appRoutes();
        routes[0].page = [](ProviderContainer&, QWidget* parent) { return new QWidget(parent); };
        return new AppRouter(c, routes);
    });
    return overrides;
}

// The shell's overrides with another source of the system's accent, when one is given.
ProviderOverrides withAccent(ProviderOverrides overrides, std::shared_ptr<SystemAccentColor> accent)
{
    if (accent)
        overrides.value<SystemAccentColor>(std::move(accent));
    return overrides;
}

struct Root {
    explicit Root(std::map<std::string, std::string> entries = {}, std::shared_ptr<SystemAccentColor> accent = nullptr)
        : store(std::make_shared<InMemoryPreferenceStore>(std::move(entries)))
        , container(plainHome(withAccent(shellOverrides(std::make_shared<FakeWindowManager>(), store), std::move(accent))))
        , root(container)
    {
    }

    AppRouter& router() { return container.read<AppRouter>(); }
    void load(const KorvaneConfig& config) { container.read<KorvaneConfigNotifier>().setFromOperation(config); }

    std::shared_ptr<InMemoryPreferenceStore> store;
    ProviderContainer container;
    RootApp root;
    // Installed once the window is built: what the building logs is not read.
    testsupport::LogCapture& log = testsupport::LogCapture::install();
};

std::map<std::string, std::string> themeEntry(const char* mode)
{
    return {{"appTheme", std::string(R"({"themeMode":")") + mode + R"(","accentColorMode":"manual","accentColor":"orange"})"}};
}

// The colour of the most opaque pixel: the ink of an outline icon.
QColor inkOf(const QIcon& icon)
{
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    QColor ink(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor pixel = image.pixelColor(x, y); pixel.alpha() > ink.alpha())
                ink = pixel;
    return ink;
}

// The pixel of a rendered widget that differs most from its corner: the text's colour.
QColor textColourOf(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const QColor back = image.pixelColor(0, 0);
    QColor ink = back;
    int most = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - back.red()) + std::abs(pixel.green() - back.green()) + std::abs(pixel.blue() - back.blue());
            if (distance > most) {
                most = distance;
                ink = pixel;
            }
        }
    return ink;
}

KorvaneConfig someConfig()
{
    return KorvaneConfig().withDeviceConfig(DeviceConfig(20000, 600000, false));
}

} // namespace

TEST(AppRouter, TableHoldsTheFivePagesInOrderAndStartsAtHome)
{
    ProviderContainer container;
    auto& router = container.read<AppRouter>();
    EXPECT_EQ(router.location(), "/");
    std::vector<std::pair<std::string, QString>> table;
    for (const auto& route : router.routes())
        table.emplace_back(route.name, route.path);
    EXPECT_EQ(table, (std::vector<std::pair<std::string, QString>>{{"HomeRoute", "/"}, {"KeymapEditorRoute", "/edit/keymap"}, {"DeviceConfigRoute", "/edit/device_config"}, {"KeyboardEventTestRoute", "/tools/keyboard_event_test"}, {"SettingsRoute", "/settings"}}));
}

TEST(AppRouter, GoReplacesPushStacksAndUnknownPathsAreIgnored)
{
    ProviderContainer container;
    auto& router = container.read<AppRouter>();
    router.go("/settings");
    EXPECT_EQ(router.location(), "/settings");
    EXPECT_FALSE(router.canPop());
    router.push("/edit/keymap");
    EXPECT_TRUE(router.canPop());
    router.pop();
    EXPECT_EQ(router.location(), "/settings");
    router.go("/nowhere");
    EXPECT_EQ(router.location(), "/settings");
}

TEST(AppRouter, RouterViewBuildsThePageOfTheLocation)
{
    ProviderContainer container(ProviderOverrides().factory<AppRouter>([](ProviderContainer& c) {
                                                       auto routes = appRoutes();
                                                       routes[0].page = [](ProviderContainer&, QWidget* parent) { return new QWidget(parent); };
                                                       routes[4].page = [](ProviderContainer&, QWidget* parent) { return new QWidget(parent); };
                                                       return new AppRouter(c, routes);
                                                   })
                                    .value<FileDialogs>(std::make_shared<CancellingFileDialogs>()));
    RouterView view(container);
    EXPECT_EQ(view.page()->objectName(), "HomeRoute");
    container.read<AppRouter>().go("/settings");
    EXPECT_EQ(view.page()->objectName(), "SettingsRoute");
    EXPECT_EQ(view.page()->parentWidget(), view.pageHost());
}

// A page change does not build the page again: the page of a route stays and is shown again,
// hidden meanwhile. A route that does not keep its page gets a new one on each visit.
TEST(AppRouter, RouterViewKeepsItsPagesAndShowsThemAgain)
{
    int built = 0;
    ProviderContainer container(ProviderOverrides().factory<AppRouter>([&built](ProviderContainer& c) {
                                                       auto routes = appRoutes();
                                                       for (auto& route : routes)
                                                           route.page = [&built](ProviderContainer&, QWidget* parent) {
                                                               ++built;
                                                               return new QWidget(parent);
                                                           };
                                                       return new AppRouter(c, routes);
                                                   })
                                    .value<FileDialogs>(std::make_shared<CancellingFileDialogs>()));
    RouterView view(container);
    view.show();
    auto& router = container.read<AppRouter>();
    QWidget* home = view.page();
    router.go("/settings");
    QWidget* settings = view.page();
    EXPECT_TRUE(home->isHidden());
    router.go("/");
    EXPECT_EQ(view.page(), home);
    EXPECT_TRUE(home->isVisible());
    EXPECT_TRUE(settings->isHidden());
    router.go("/settings");
    EXPECT_EQ(view.page(), settings);
    EXPECT_EQ(built, 2);

    router.go("/tools/keyboard_event_test");
    QPointer<QWidget> test = view.page();
    router.go("/");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(test) << "the keyboard test page is not kept";
    router.go("/tools/keyboard_event_test");
    EXPECT_EQ(built, 4);
}

// Records every show and paint of a widget named as a route's page while it is not the page of
// the location.
struct UnvisitedPageWatch : QObject {
    explicit UnvisitedPageWatch(const RouterView& view)
        : view(view)
    {
        qApp->installEventFilter(this);
    }
    ~UnvisitedPageWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Paint) && watched->isWidgetType()
            && QString(watched->objectName()).endsWith("Route") && watched != view.page()) {
            seen << QString("%1 %2").arg(watched->objectName(), event->type() == QEvent::Show ? "shown" : "painted");
        }
        return false;
    }

    const RouterView& view;
    QStringList seen;
};

// The kept pages not visited yet are built after the first frame, hidden: none of them is shown or
// painted before its visit, and the first visit finds it laid out at the page's size.
TEST(AppRouter, PagesBuiltAheadStayHiddenUntilTheirVisitAndComeLaidOut)
{
    std::map<QString, QWidget*> built;
    ProviderContainer container(ProviderOverrides().factory<AppRouter>([&built](ProviderContainer& c) {
                                                       auto routes = appRoutes();
                                                       for (auto& route : routes)
                                                           route.page = [&built, path = route.path](ProviderContainer&, QWidget* parent) {
                                                               auto* page = new QWidget(parent);
                                                               auto* layout = new QVBoxLayout(page);
                                                               auto* inner = new QWidget(page);
                                                               layout->addWidget(inner);
                                                               auto* innerLayout = new QVBoxLayout(inner);
                                                               innerLayout->setContentsMargins(0, 0, 0, 0);
                                                               innerLayout->addWidget(new QLabel("row", inner));
                                                               built[path] = page;
                                                               return page;
                                                           };
                                                       return new AppRouter(c, routes);
                                                   })
                                    .value<FileDialogs>(std::make_shared<CancellingFileDialogs>()));
    RouterView view(container);
    UnvisitedPageWatch watch(view);
    view.resize(700, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Every kept page is built, and the last one's slices are done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return built.size() == 4 && !slicesPending(); }, 20000))
        << built.size() << " pages built";
    EXPECT_EQ(built.count("/tools/keyboard_event_test"), 0u) << "a page that is not kept is not built ahead";
    for (const auto& [path, page] : built) {
        if (page == view.page())
            continue;
        EXPECT_TRUE(page->isHidden()) << path.toStdString();
        EXPECT_EQ(page->size(), view.pageHost()->contentsRect().size()) << path.toStdString();
        auto* inner = page->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        auto* row = page->findChild<QLabel*>();
        ASSERT_TRUE(inner && row);
        EXPECT_GT(inner->width(), page->width() / 2) << path.toStdString() << ": not laid out";
        EXPECT_EQ(row->width(), inner->width()) << path.toStdString() << ": the inner layout did not run";
    }
    EXPECT_EQ(watch.seen.join("; ").toStdString(), "");

    // A visit shows it where the layout puts it.
    container.read<AppRouter>().go("/settings");
    QWidget* settings = built.at("/settings");
    EXPECT_EQ(view.page(), settings);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return settings->geometry() == view.pageHost()->contentsRect(); }, 20000));
}

// The objects whose accessibility interface has been asked for, while it is installed.
struct AccessibilityRequests {
    AccessibilityRequests() { QAccessible::installFactory(&record); }
    ~AccessibilityRequests()
    {
        QAccessible::removeFactory(&record);
        asked().clear();
    }

    static std::set<QObject*>& asked()
    {
        static std::set<QObject*> objects;
        return objects;
    }

    static QAccessibleInterface* record(const QString&, QObject* object)
    {
        asked().insert(object);
        return nullptr;
    }
};

// Qt makes a widget's accessibility interface the first time it is shown: the kept pages built
// ahead have theirs made before their visit, which then only shows them.
TEST(AppRouter, PagesBuiltAheadHaveTheirAccessibilityMadeBeforeTheirVisit)
{
    AccessibilityRequests requests;
    std::map<QString, QLabel*> rows;
    ProviderContainer container(ProviderOverrides().factory<AppRouter>([&rows](ProviderContainer& c) {
                                                       auto routes = appRoutes();
                                                       for (auto& route : routes)
                                                           route.page = [&rows, path = route.path](ProviderContainer&, QWidget* parent) {
                                                               auto* page = new QWidget(parent);
                                                               auto* layout = new QVBoxLayout(page);
                                                               rows[path] = new QLabel("row", page);
                                                               layout->addWidget(rows[path]);
                                                               return page;
                                                           };
                                                       return new AppRouter(c, routes);
                                                   })
                                    .value<FileDialogs>(std::make_shared<CancellingFileDialogs>()));
    RouterView view(container);
    view.resize(700, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows.size() == 4 && !slicesPending(); }, 20000)) << rows.size() << " pages built";
    for (const auto& [path, row] : rows) {
        ASSERT_TRUE(!row->isVisible() || path == "/") << path.toStdString();
        EXPECT_EQ(AccessibilityRequests::asked().count(row), 1u) << path.toStdString();
        EXPECT_EQ(AccessibilityRequests::asked().count(row->parentWidget()), 1u) << path.toStdString();
    }
}

// The layer and macro picked on the keymap page are still picked when the user comes back from
// another page, and a load of another configuration puts both back to 0.
TEST(AppRouter, TheKeymapPageKeepsLayerAndMacroAcrossPagesUntilAnotherLoad)
{
    ProviderOverrides overrides = shellOverrides(std::make_shared<FakeWindowManager>());
    ProviderContainer container(std::move(overrides.factory<AppRouter>([](ProviderContainer& c) {
        auto routes = appRoutes();
        routes[0].page = [](ProviderContainer&, QWidget* parent) { return new QWidget(parent); };
        // Holds the selections while it stands, as the keymap page does.
        routes[1].page = [](ProviderContainer& c, QWidget* parent) {
            auto* page = new QWidget(parent);
            QObject::connect(page, &QObject::destroyed, page,
                [layer = c.watch<CurrentLayerIndex>(), macro = c.watch<CurrentMacroIndex>()] {});
            return page;
        };
        return new AppRouter(c, routes);
    })));
    container.read<EditorSyncHandler>();
    RouterView view(container);
    auto& router = container.read<AppRouter>();
    router.go("/edit/keymap");
    container.watch<CurrentLayerIndex>()->set(5);
    container.watch<CurrentMacroIndex>()->set(3);
    for (const char* elsewhere : {"/", "/edit/device_config", "/settings", "/tools/keyboard_event_test"}) {
        SCOPED_TRACE(elsewhere);
        router.go(elsewhere);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        router.go("/edit/keymap");
        EXPECT_EQ(container.watch<CurrentLayerIndex>()->state(), 5);
        EXPECT_EQ(container.watch<CurrentMacroIndex>()->state(), 3);
    }

    initMenuPresetResources();
    keyboardModelList().fill();
    container.read<AppAsyncOperationController>().loadFromPreset(PresetType::windowsUs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return container.watch<CurrentLayerIndex>()->state() == 0; }, 20000));
    EXPECT_EQ(container.watch<CurrentMacroIndex>()->state(), 0);
}

TEST(RootApp, ALoadOnTheLoadPageLeadsToTheKeymapPage)
{
    Root r;
    r.load(someConfig());
    EXPECT_EQ(r.router().location(), "/edit/keymap");
    EXPECT_FALSE(r.router().canPop()) << "the location is replaced, not pushed";
    EXPECT_TRUE(r.log.contains(AppLogger::Level::debug, "detect korvane config changed"));
    EXPECT_TRUE(r.log.contains(AppLogger::Level::debug, "redirect to KeymapEditorPage"));
    EXPECT_FALSE(r.log.contains(AppLogger::Level::warning, "korvane config is maybe empty"));
}

// Counts the paints of a widget, or of it and every widget inside it.
class PaintCount : public QObject {
public:
    enum Reach { widgetOnly,
        withInside };
    explicit PaintCount(QWidget* widget, Reach reach = widgetOnly)
        : widget_(widget)
        , reach_(reach)
    {
        if (reach == withInside)
            QCoreApplication::instance()->installEventFilter(this);
        else
            widget->installEventFilter(this);
    }

    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* painted = static_cast<QWidget*>(watched);
            paints += painted == widget_ || (reach_ == withInside && widget_->isAncestorOf(painted));
        }
        return false;
    }

private:
    QWidget* widget_;
    Reach reach_;
};

// The root shown, its keymap page built by a visit and left again, hidden: a load's redirect
// shows it again.
void visitTheKeymapPageAndLeave(Root& r, QWidget*& keymap)
{
    r.root.resize(900, 600);
    r.root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r.root));
    r.router().go("/edit/keymap");
    keymap = r.root.routerView()->page();
    r.router().go("/");
    ASSERT_TRUE(QTest::qWaitFor([&] { return keymap->isHidden(); }, 20000));
}

// The load's end posts the editors' reset, which gives the keys their caps. The keymap page's
// first frame is not painted in the reset's turn, which made one turn of both: what that turn
// posts runs before the frame, which still comes without anything else happening.
TEST(RootApp, TheKeymapPageAfterALoadIsPaintedInATurnAfterTheResetOfTheEditors)
{
    Root r;
    QWidget* keymap = nullptr;
    ASSERT_NO_FATAL_FAILURE(visitTheKeymapPageAndLeave(r, keymap));
    PaintCount painted(keymap);

    int paintsAtReset = -1;
    int paintsAfterReset = -1;
    // Posted as the load's end posts the reset, after the redirect; and what the reset posts.
    QObject::connect(&r.container.read<KorvaneConfigNotifier>(), &Notifier::changed, &r.root, [&] {
        QMetaObject::invokeMethod(
            &r.root, [&] {
                paintsAtReset = painted.paints;
                QMetaObject::invokeMethod(
                    &r.root, [&] { paintsAfterReset = painted.paints; }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    });
    r.load(someConfig());
    ASSERT_EQ(r.root.routerView()->page(), keymap);
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.paints > 0; }, 20000)) << "the page is never painted";
    EXPECT_EQ(paintsAtReset, 0);
    EXPECT_EQ(paintsAfterReset, 0) << "painted in the turn of the reset";
}

// Showing a page again posts an update for each of its widgets; the page's frame comes in a turn
// after theirs, not in one turn with the show.
TEST(AppRouter, APageShownAgainIsPaintedInATurnAfterItsShow)
{
    Root r;
    r.root.resize(900, 600);
    r.root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r.root));
    for (const QString& path : {QString("/edit/keymap"), QString("/edit/device_config"), QString("/settings")}) {
        r.router().go(path);
        QWidget* page = r.root.routerView()->page();
        {
            PaintCount shown(page, PaintCount::withInside);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown.paints > 0; }, 20000)) << path.toStdString();
        }
        r.router().go("/");
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->isHidden(); }, 20000)) << path.toStdString();
        QCoreApplication::sendPostedEvents();

        PaintCount painted(page, PaintCount::withInside);
        r.router().go(path);
        ASSERT_EQ(r.root.routerView()->page(), page) << path.toStdString();
        // What the show posted, and what that posts in turn, without the loop's timers.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(painted.paints, 0) << path.toStdString() << " painted in the turn of its show";
        EXPECT_TRUE(QTest::qWaitFor([&] { return painted.paints > 0; }, 20000)) << path.toStdString() << " is never painted";
        r.router().go("/");
    }
}

// Calls `shown` when a widget is shown.
class ShowWatch : public QObject {
public:
    ShowWatch(QWidget* widget, std::function<void()> shown)
        : shown_(std::move(shown))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

// Showing the keymap page's widgets was a third of the load's last turn: the page the load leads
// to shows in a turn after it, while the window holds its frames, and is painted in a turn after
// its show. The location is the page's at once.
TEST(RootApp, TheKeymapPageAfterALoadShowsInATurnOfItsOwnAndIsPaintedAfterIt)
{
    Root r;
    QWidget* keymap = nullptr;
    ASSERT_NO_FATAL_FAILURE(visitTheKeymapPageAndLeave(r, keymap));
    PaintCount painted(keymap);
    int paintsAtShow = -1;
    int paintsAfterShow = -1;
    ShowWatch watch(keymap, [&] {
        paintsAtShow = painted.paints;
        QMetaObject::invokeMethod(
            keymap, [&] { paintsAfterShow = painted.paints; }, Qt::QueuedConnection);
    });

    r.load(someConfig());
    EXPECT_EQ(r.router().location(), "/edit/keymap");
    EXPECT_EQ(r.root.routerView()->page(), keymap);
    EXPECT_FALSE(keymap->isVisible()) << "shown in the load's turn";
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.paints > 0; }, 20000)) << "the page is never painted";
    EXPECT_TRUE(keymap->isVisible());
    EXPECT_EQ(paintsAtShow, 0);
    EXPECT_EQ(paintsAfterShow, 0) << "painted in the turn of the show";
}

TEST(RootApp, ALoadElsewhereDoesNotNavigate)
{
    for (const QString& path : {QString("/settings"), QString("/edit/keymap"), QString("/edit/device_config")}) {
        Root r;
        r.router().go(path);
        r.load(someConfig());
        EXPECT_EQ(r.router().location(), path);
        EXPECT_FALSE(r.log.contains(AppLogger::Level::debug, "redirect to KeymapEditorPage"));
    }
}

TEST(RootApp, AnEmptyConfigurationWarnsAndStillLeadsOn)
{
    Root r;
    r.load(KorvaneConfig());
    EXPECT_TRUE(r.log.contains(AppLogger::Level::warning, "korvane config is maybe empty"));
    EXPECT_EQ(r.router().location(), "/edit/keymap");
}

TEST(RootApp, EveryLoadIsHeardEvenOfAnEqualConfiguration)
{
    Root r;
    r.load(someConfig());
    r.router().go("/");
    r.load(someConfig());
    EXPECT_EQ(r.router().location(), "/edit/keymap");
}

TEST(RootApp, ThemeFollowsTheSettings)
{
    Root r(std::map<std::string, std::string>{{"appTheme", R"({"themeMode":"dark","accentColorMode":"manual","accentColor":"teal"})"}});
    EXPECT_TRUE(r.root.darkTheme());
    EXPECT_TRUE(UiTheme::current().dark());
    EXPECT_EQ(UiTheme::current().accent(), predefinedAccentSwatch(AccentColorType::teal).normal);
    EXPECT_EQ(r.root.windowTitle(), "KORVANE TOOL APP");

    r.container.read<AppTheme>().setThemeMode(ThemeMode::light);
    EXPECT_FALSE(r.root.darkTheme());
    r.container.read<AppTheme>().setAccentColor(AccentColorType::red);
    EXPECT_EQ(UiTheme::current().accent(), predefinedAccentSwatch(AccentColorType::red).normal);
}

// System -> User Setting -> System in the settings, with the system's accent read through the host's
// plug-in as in the running application: the theme takes the system's accent again, not the
// manual colour that its own palette carried meanwhile.
TEST(RootAppTheme, AccentBackToSystemTakesTheSystemsAccentAgain)
{
    ASSERT_FALSE(QCoreApplication::testAttribute(Qt::AA_SetPalette)) << "the platform's palette at the start";
    const QColor system = QGuiApplication::palette().color(QPalette::Highlight);
    const QColor orange = predefinedAccentSwatch(AccentColorType::orange).normal;
    ASSERT_NE(system, orange);
    QObject engine;
    host::SystemThemePlugin::registerWithRegistrar(&engine);
    auto accent = std::make_shared<PluginSystemAccentColor>(PlatformChannel::find(&engine, "system_theme", &engine));
    accent->reload();
    ASSERT_EQ(accent->accent(), system);

    Root r({}, accent);
    AppThemeSettingsSection section(r.container);
    auto& theme = r.container.read<AppTheme>();
    EXPECT_EQ(UiTheme::current().accent(), system);

    section.accentColorModeBox()->setCurrentIndex(1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(UiTheme::current().accent(), orange);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), orange);

    section.accentColorModeBox()->setCurrentIndex(0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(theme.state().accentColorMode(), AccentColorMode::system);
    EXPECT_EQ(theme.swatch().normal, system);
    EXPECT_EQ(UiTheme::current().accent(), system);
    EXPECT_EQ(section.accentSquare()->property("color").value<QColor>(), system);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), system);
}

TEST(RootApp, FocusGlowOnlyOnVeryWideViews)
{
    Root r;
    r.root.resize(1300, 890);
    EXPECT_EQ(r.root.focusGlowFactor(), 0.0);
    r.root.resize(11600, 890);
    EXPECT_EQ(r.root.focusGlowFactor(), 2.0);
}

TEST(RootAppTheme, DisabledControlsHaveTheirOwnDimmedColoursInBothThemes)
{
    for (const char* mode : {"light", "dark"}) {
        Root r(themeEntry(mode));
        const QPalette palette = QApplication::palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Button,
                 QPalette::Highlight})
            EXPECT_NE(palette.color(QPalette::Disabled, role), palette.color(QPalette::Active, role))
                << mode << " role " << int(role);

        // An enabled and a disabled command side by side, as Upload and Undo stand.
        QWidget bar;
        QToolButton upload(&bar), undo(&bar);
        upload.setText("Upload");
        undo.setText("Upload");
        upload.setAutoRaise(true);
        undo.setAutoRaise(true);
        undo.setEnabled(false);
        upload.adjustSize();
        undo.adjustSize();
        const QColor live = textColourOf(upload);
        const QColor dimmed = textColourOf(undo);
        EXPECT_GT(std::abs(live.lightness() - dimmed.lightness()), 40)
            << mode << ": " << live.name().toStdString() << " vs " << dimmed.name().toStdString();
    }
}

TEST(RootAppTheme, DialogsTakeTheThemeLive)
{
    Root r(themeEntry("dark"));
    ContentDialog dialog(&r.root);
    auto* text = new QLabel("Are you sure you want to quit the application?");
    dialog.setContent(text);
    dialog.show();
    QCoreApplication::sendPostedEvents();
    EXPECT_LT(dialog.palette().color(QPalette::Window).lightness(), 64);
    EXPECT_GT(text->palette().color(QPalette::WindowText).lightness(), 200);

    // Open while the user switches: the shown dialog follows.
    r.container.read<AppTheme>().setThemeMode(ThemeMode::light);
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(dialog.palette().color(QPalette::Window).lightness(), 200);
    EXPECT_LT(text->palette().color(QPalette::WindowText).lightness(), 64);
    // The platform's own palette (light offscreen) is still read beneath the theme's.
    forgetSystemPalette();
    EXPECT_FALSE(systemPaletteIsDark());
    dialog.hide();
}

TEST(RootAppTheme, PaneIconsTakeTheInkOfTheThemeAtStartAndAfterALiveSwitch)
{
    auto inks = [](RootApp& root) {
        std::vector<QColor> colours;
        for (QToolButton* button : root.findChild<RootNavigationPage*>()->paneButtons())
            colours.push_back(inkOf(button->icon()));
        return colours;
    };
    Root r(themeEntry("dark"));
    ASSERT_NE(r.root.findChild<RootNavigationPage*>(), nullptr);
    for (const QColor& ink : inks(r.root))
        EXPECT_GT(ink.lightness(), 200) << "light ink on the dark pane, also right after start";

    r.container.read<AppTheme>().setThemeMode(ThemeMode::light);
    for (const QColor& ink : inks(r.root))
        EXPECT_LT(ink.lightness(), 64);
    r.container.read<AppTheme>().setThemeMode(ThemeMode::dark);
    for (const QColor& ink : inks(r.root))
        EXPECT_GT(ink.lightness(), 200);
}

TEST(RootAppTheme, TooltipsAppearAtOnceAndAtSizeFourteen)
{
    Root r;
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
    EXPECT_EQ(QToolTip::font().pixelSize(), 14);

    QWidget window;
    window.resize(200, 100);
    QToolButton button(&window);
    button.setText("Undo");
    button.setToolTip("Undo the last edit");
    button.setGeometry(20, 20, 80, 30);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseMove(&window, QPoint(5, 5));
    // Qt's own delay is 700 ms; the theme's is none. Timers fire in the order they are due, on a
    // busy machine too: the tooltip is up when a timer started just after the move fires, one
    // that a 700 ms wake-up would come after.
    bool shownBeforeReference = false;
    bool referenceFired = false;
    QTimer reference;
    reference.setSingleShot(true);
    QObject::connect(&reference, &QTimer::timeout, [&] {
        referenceFired = true;
        shownBeforeReference = QToolTip::isVisible();
    });
    QTest::mouseMove(&button, QPoint(10, 10));
    reference.start(350);
    ASSERT_TRUE(QTest::qWaitFor([&] { return referenceFired; }, 20000));
    EXPECT_TRUE(shownBeforeReference);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Undo the last edit");
    QToolTip::hideText();
}

TEST(RootAppFocus, APaneClickTakesTheFocusAndTheRingShowsOnlyForTheKeyboard)
{
    Root r;
    r.root.resize(1300, 890);
    r.root.show();
    r.root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.root));
    const auto& buttons = r.root.findChild<RootNavigationPage*>()->paneButtons();
    QToolButton* home = buttons.front();
    QToolButton* settings = nullptr;
    for (QToolButton* button : buttons)
        if (button->text() == "Application Settings")
            settings = button;
    ASSERT_NE(settings, nullptr);

    // Where Tab left it: the ring on Home.
    home->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(home->hasFocus());
    ASSERT_TRUE(showsKeyboardFocus(home));

    QTest::mouseClick(settings, Qt::LeftButton, {}, settings->rect().center());
    EXPECT_EQ(r.router().location(), "/settings");
    EXPECT_TRUE(settings->hasFocus()) << "the focus follows the click";
    EXPECT_FALSE(showsKeyboardFocus(home));
    EXPECT_FALSE(showsKeyboardFocus(settings)) << "no ring after a click";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(showsKeyboardFocus(QApplication::focusWidget())) << "a Tab brings the ring back";
}
