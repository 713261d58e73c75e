#include "app_main.h"

#include "keyboard/operations/background_work_pool.h"
#include "keyboard/version/package_info.h"
#include "log/app_log_setup.h"
#include "log/app_logger.h"
#include "shell/files/qt_file_dialogs.h"
#include "shell/load_page/online_status_keyboard_source.h"
#include "shell/platform/platform_channel.h"
#include "shell/platform/plugin_preference_store.h"
#include "shell/platform/plugin_system_accent_color.h"
#include "shell/platform/plugin_window_manager.h"
#include "shell/root/root_app.h"
#include "shell/startup/qt_toolkit_translations.h"
#include "shell/startup/startup_steps.h"
#include "shell/startup/third_party_licenses.h"
#include "shell/startup/app_startup_gate.h"
#include "shell/startup/qt_log_hooks.h"
#include "state/provider_container.h"
#include "ui/first_frame.h"
#include "ui/loading_page.h"
#include "ui/overlay_dialog.h"
#include "ui/window_resize_grips.h"

#include "i18n/translation_registry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <stdexcept>

namespace korvane {

namespace {

// "PackageInfo(appName: ..., ...)": the platform's package information on one line.
std::string packageInfoLine(const QVariantMap& info)
{
    std::string line = "PackageInfo(";
    const char* keys[] = {"appName", "buildNumber", "packageName", "version", "buildSignature", "installerStore", "installTime", "updateTime"};
    bool first = true;
    for (const char* key : keys) {
        line += first ? "" : ", ";
        first = false;
        QVariant value = info.value(key);
        line += std::string(key) + ": " + (value.isNull() ? std::string("null") : value.toString().toStdString());
    }
    return line + ")";
}

PackageInfo readPackageInfo(PlatformChannel* channel, QVariantMap& all)
{
    PackageInfo info = PackageInfo::fromApplication();
    if (channel)
        all = channel->invoke("getAll").toMap();
    if (!all.isEmpty()) {
        info.appName = all.value("appName").toString().toStdString();
        info.version = all.value("version").toString().toStdString();
        info.buildNumber = all.value("buildNumber").toString().toStdString();
    } else {
        all = {{"appName", QString::fromStdString(info.appName)}, {"buildNumber", QString::fromStdString(info.buildNumber)},
            {"version", QString::fromStdString(info.version)}};
    }
    return info;
}

} // namespace

void appMain(QObject* engine)
{
    auto* view = qobject_cast<QWidget*>(engine);
    if (!view)
        throw std::invalid_argument("The embedder gave no view to show the application in");
    OverlayDialog::keepWindowPixelsCurrent();
    prepareFontsInBackground();
    // The loading view's logo, which its first frame shows.
    LoadingPage::decodeLogoOn(backgroundWorkPool());

    // Locale of the texts, matched from the system.
    std::string localeText = adoptDeviceLocale();
    // Qt's own texts in the same locale; nothing is loaded unless it is Japanese.
    new QtToolkitTranslations(TranslationRegistry::instance(), QString(), QCoreApplication::instance());

    // The keycap font's licence for the licence page, read only when the page asks.
    registerKeycapFont();
    registerThirdPartyLicenses();

    auto* accent = new PluginSystemAccentColor(PlatformChannel::find(engine, "system_theme", view));
    if (accent->available())
        accent->reload();
    else
        qDebug() << "system_theme: no accent colour service on this platform, keeping the default accent";

    buildKeyboardModels();

    PlatformChannel* windowChannel = PlatformChannel::find(engine, "window_manager", view);
    std::shared_ptr<WindowManager> windowManager = windowChannel ? std::shared_ptr<WindowManager>(new PluginWindowManager(*windowChannel)) : std::make_shared<WindowManager>();
    windowManager->ensureInitialized();
    windowManager->waitUntilReadyToShow(mainWindowOptions(), [windowManager] {
        if (windowManager->isMinimized())
            windowManager->restore();
        windowManager->show();
        windowManager->setPreventClose(true);
        windowManager->focus();
    });
#ifndef Q_OS_MACOS
    // A window without a frame of the system gets its edges from us.
    new WindowResizeGrips(view->window(), [windowManager](Qt::Edges edges) { windowManager->startResizing(edges); });
#endif

    setupLogger(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    installQtMessageHook();

    QVariantMap packageMap;
    PackageInfo packageInfo = readPackageInfo(PlatformChannel::find(engine, "package_info", view), packageMap);
    appLogger().info(localeText);
    appLogger().info(packageInfoLine(packageMap));

    PlatformChannel* preferences = PlatformChannel::find(engine, "shared_preferences", view);
    if (!preferences)
        throw std::runtime_error("No preference store: the host registered no shared_preferences plug-in");

    auto store = std::make_shared<PluginPreferenceStore>(*preferences);

    ProviderOverrides overrides;
    overrides.value<PackageInfo>(std::make_shared<PackageInfo>(packageInfo));
    overrides.value<PreferenceStore>(store);
    overrides.value<SystemAccentColor>(std::shared_ptr<SystemAccentColor>(accent, [](SystemAccentColor*) {}));
    overrides.value<WindowManager>(windowManager);
    // Owned by the main window, so that a click on the window leaves them in front.
    overrides.value<FileDialogs>(std::make_shared<QtFileDialogs>(view->window(), store));
    overrides.factory<KeyboardStatusSource>([](ProviderContainer& c) { return new OnlineStatusKeyboardSource(c); });
    // Lives for the rest of the process, never disposed.
    auto* container = new ProviderContainer(std::move(overrides));

    QWidget* root = wrapInTranslationProvider(new AppStartupGate(*container, [container](QWidget* parent) -> QWidget* {
        auto* rootApp = new RootApp(*container, parent);
        // Neither shows in the root application's first frame: the icon only in the task bar, the
        // keycap font only once a configuration is loaded.
        afterFirstPaintOf(rootApp, [] {
            setApplicationIcon();
            loadKeycapFont();
        });
        return rootApp;
    }));
    if (!view->layout()) {
        auto* layout = new QVBoxLayout(view);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    view->layout()->addWidget(root);
}

} // namespace korvane
