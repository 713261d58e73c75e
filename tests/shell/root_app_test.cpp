#include "shell_fixture.h"

#include "model/korvane_config.h"
#include "shell/files/qt_file_dialogs.h"
#include "shell/root/root_app.h"
#include "shell/router/app_router.h"
#include "shell/router/router_view.h"
#include "shell/settings/app_theme.h"
#include "state/editor_selections.h"
#include "state/korvane_config_notifier.h"
#include "ui/ui_theme.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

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

struct Root {
    explicit Root(std::map<std::string, std::string> entries = {})
        : store(std::make_shared<InMemoryPreferenceStore>(std::move(entries)))
        , container(plainHome(shellOverrides(std::make_shared<FakeWindowManager>(), store)))
        , root(container)
    {
        replaceAppLogger(log);
    }
    ~Root() { replaceAppLogger(silent()); }

    static AppLogger& silent()
    {
        static RecordingLogger quiet;
        return quiet;
    }

    AppRouter& router() { return container.read<AppRouter>(); }
    void load(const KorvaneConfig& config) { container.read<KorvaneConfigNotifier>().setFromOperation(config); }

    RecordingLogger log;
    std::shared_ptr<InMemoryPreferenceStore> store;
    ProviderContainer container;
    RootApp root;
};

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
    EXPECT_EQ(table, (std::vector<std::pair<std::string, QString>>{{"HomeRoute", "/"},
                                                                     {"KeymapEditorRoute", "/edit/keymap"},
                                                                     {"DeviceConfigRoute", "/edit/device_config"},
                                                                     {"KeyboardEventTestRoute", "/tools/keyboard_event_test"},
                                                                     {"SettingsRoute", "/settings"}}));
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
    }).value<FileDialogs>(std::make_shared<CancellingFileDialogs>()));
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
    }).value<FileDialogs>(std::make_shared<CancellingFileDialogs>()));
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

// Coming back to the keymap page, it shows layer and macro 0, as a page built anew does.
TEST(AppRouter, TheKeymapPageComesBackAtLayerAndMacroZero)
{
    ProviderContainer container(ProviderOverrides().factory<AppRouter>([](ProviderContainer& c) {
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
    }).value<FileDialogs>(std::make_shared<CancellingFileDialogs>()));
    RouterView view(container);
    auto& router = container.read<AppRouter>();
    router.go("/edit/keymap");
    container.watch<CurrentLayerIndex>()->set(5);
    container.watch<CurrentMacroIndex>()->set(3);
    router.go("/");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    router.go("/edit/keymap");
    EXPECT_EQ(container.watch<CurrentLayerIndex>()->state(), 0);
    EXPECT_EQ(container.watch<CurrentMacroIndex>()->state(), 0);
}

TEST(RootApp, ALoadOnTheLoadPageLeadsToTheKeymapPage)
{
    Root r;
    r.load(someConfig());
    EXPECT_EQ(r.router().location(), "/edit/keymap");
    EXPECT_FALSE(r.router().canPop()) << "the location is replaced, not pushed";
    EXPECT_TRUE(r.log.has(AppLogger::Level::debug, "detect korvane config changed"));
    EXPECT_TRUE(r.log.has(AppLogger::Level::debug, "redirect to KeymapEditorPage"));
    EXPECT_FALSE(r.log.has(AppLogger::Level::warning, "korvane config is maybe empty"));
}

TEST(RootApp, ALoadElsewhereDoesNotNavigate)
{
    for (const QString& path : {QString("/settings"), QString("/edit/keymap"), QString("/edit/device_config")}) {
        Root r;
        r.router().go(path);
        r.load(someConfig());
        EXPECT_EQ(r.router().location(), path);
        EXPECT_FALSE(r.log.has(AppLogger::Level::debug, "redirect to KeymapEditorPage"));
    }
}

TEST(RootApp, AnEmptyConfigurationWarnsAndStillLeadsOn)
{
    Root r;
    r.load(KorvaneConfig());
    EXPECT_TRUE(r.log.has(AppLogger::Level::warning, "korvane config is maybe empty"));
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

TEST(RootApp, FocusGlowOnlyOnVeryWideViews)
{
    Root r;
    r.root.resize(1300, 890);
    EXPECT_EQ(r.root.focusGlowFactor(), 0.0);
    r.root.resize(11600, 890);
    EXPECT_EQ(r.root.focusGlowFactor(), 2.0);
}
