#pragma once

#include "i18n/translation_registry.h"
#include "shell/files/qt_file_dialogs.h"
#include "keyboard/version/package_info.h"
#include "shell/settings/system_accent_color.h"
#include "shell/update/update_check_repository.h"
#include "shell/update/url_launcher.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"
#include "shell_fixture.h"
#include "update_fakes.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace updatetest {

// A container as the shell builds it, with the store, the package information, the URL launcher
// and the update check's network and poll faked.
struct PageFixture {
    explicit PageFixture(std::map<std::string, std::string> entries = {},
        PackageInfo package = {"Korvane Tool", "1.4.0", "12"},
        std::shared_ptr<PreferenceStore> preferences = nullptr)
        : store(std::make_shared<InMemoryPreferenceStore>(std::move(entries)))
        , fetcher(std::make_shared<FakeReleaseFetcher>())
        , launcher(std::make_shared<RecordingUrlLauncher>())
        , container(ProviderOverrides()
                        // `preferences` in place of the in-memory store, when given.
                        .value<PreferenceStore>(preferences ? preferences : store)
                        .value<PackageInfo>(std::make_shared<PackageInfo>(std::move(package)))
                        .value<KeyboardStatusSource>(std::make_shared<FakeStatusSource>())
                        // The home page's operations need dialogs; no test here opens one.
                        .value<FileDialogs>(std::make_shared<QtFileDialogs>())
                        .value<OnlineStatusStream>(shelltest::offlineStream())
                        .value<UrlLauncher>(std::static_pointer_cast<UrlLauncher>(launcher))
                        .value<UpdateCheckRepository>(std::make_shared<UpdateCheckRepository>(
                            "https://docs.korvane.example/docs/download/latest.json", fetcher)))
    {
    }

    std::shared_ptr<InMemoryPreferenceStore> store;
    std::shared_ptr<FakeReleaseFetcher> fetcher;
    std::shared_ptr<RecordingUrlLauncher> launcher;
    ProviderContainer container;
};

// Switches the process's texts to a locale for one test and back to English after it.
class LocaleScope {
public:
    explicit LocaleScope(korvane::AppLocale locale) { set(locale); }
    ~LocaleScope() { set(korvane::AppLocale::en); }

private:
    static void set(korvane::AppLocale locale)
    {
        bool done = false;
        korvane::TranslationRegistry::instance().setLocale(locale, [&](korvane::AppLocale) { done = true; });
        waitUntil([&] { return done; });
        QCoreApplication::sendPostedEvents();
    }
};

} // namespace updatetest
