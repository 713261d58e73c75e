#pragma once

#include "i18n/app_locale.h"
#include "i18n/app_locale_catalog.h"
#include "i18n/translations.h"
#include "i18n/translations_factory.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvane {

// The loaded translations and the current locale, English until a locale is set.
// Loading is asynchronous in form: a loader may finish at once or later.
class TranslationRegistry {
public:
    using Loader = std::function<void(AppLocale, TranslationsReady)>;
    using SystemLocaleSource = std::function<LocaleIdentifier()>;
    using LocaleListener = std::function<void(AppLocale, const Translations&)>;

    // The default loader is the process-wide translations factory, the default system locale the environment's.
    explicit TranslationRegistry(Loader loader = {}, SystemLocaleSource systemLocale = {});
    TranslationRegistry(const TranslationRegistry&) = delete;
    TranslationRegistry& operator=(const TranslationRegistry&) = delete;

    static TranslationRegistry& instance();

    AppLocale currentLocale() const;
    // Never absent: English while the current locale's texts are not loaded.
    const Translations& currentTranslations() const;
    bool isLoaded(AppLocale locale) const;
    bool isLoading(AppLocale locale) const;
    const AppLocaleCatalog& catalog() const { return catalog_; }
    bool followSystemLocale() const;
    void setFollowSystemLocale(bool follow);

    // Does nothing (and calls `done` at once) when the locale is loaded or loading.
    void loadLocale(AppLocale locale, std::function<void()> done = {});
    // Loads, makes the locale current, tells every listener and turns followSystemLocale on.
    void setLocale(AppLocale locale, std::function<void(AppLocale)> done = {});
    // Matches the system's locale and sets it.
    void adoptDeviceLocale(std::function<void(AppLocale)> done = {});
    void setSystemLocaleSource(SystemLocaleSource source);

    // The locale for a list of preferred system locales (language tags): the first decides.
    AppLocale localeForPreferredLocales(const std::vector<std::string>& tags) const;
    // A change of the system's preferred locales: followed only while followSystemLocale is on.
    void systemPreferredLocalesChanged(const std::vector<std::string>& tags);

    // Listeners get every locale set; the id removes them.
    int addListener(LocaleListener listener);
    void removeListener(int id);

private:
    Loader loader_;
    SystemLocaleSource systemLocale_;
    AppLocaleCatalog catalog_;
    mutable std::mutex mutex_;
    std::map<AppLocale, std::shared_ptr<const Translations>> loaded_;
    std::set<AppLocale> loading_;
    std::optional<AppLocale> current_; // unset reads as the match of the undefined locale
    bool followSystemLocale_ = false;
    std::map<int, LocaleListener> listeners_;
    int nextListener_ = 0;
};

// The current translations of the process-wide registry, for logic without a view;
// read at the moment a text is needed so it follows the locale current then.
const Translations& globalTranslations();

} // namespace korvane
