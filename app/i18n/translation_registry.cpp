/*
 * Keeps the process's built translations per locale, the current locale and the locale listeners,
 * all under one mutex. loadLocale marks a locale as loading and hands it to the loader, then files
 * the result when the loader calls back. setLocale runs after that callback: it makes the locale
 * current and copies the listeners under the lock, so the listeners run unlocked. English is built
 * in the constructor, so currentTranslations always has a fallback. adoptDeviceLocale and
 * systemPreferredLocalesChanged both end in setLocale, the latter only while followSystemLocale is
 * on.
 */
#include "i18n/translation_registry.h"

#include "i18n/locale_tag.h"

namespace korvane {

TranslationRegistry::TranslationRegistry(Loader loader, SystemLocaleSource systemLocale)
    : loader_(loader ? std::move(loader) : Loader(translationsFactoryAsync))
    , systemLocale_(systemLocale ? std::move(systemLocale) : SystemLocaleSource(environmentLocale))
{
    // English is built at once through the process factory, whichever loader was given, because
    // its synchronous build refuses only Japanese.
    loaded_[AppLocale::en] = translationsFactory(AppLocale::en);
}

TranslationRegistry& TranslationRegistry::instance()
{
    static TranslationRegistry registry;
    return registry;
}

AppLocale TranslationRegistry::currentLocale() const
{
    std::lock_guard lock(mutex_);
    // With no locale set, the result is whatever the catalog matches for the undefined tag.
    return current_ ? *current_ : catalog_.match({"und", "", ""});
}

const Translations& TranslationRegistry::currentTranslations() const
{
    // This is read before this function takes its own lock, because currentLocale locks the same
    // non-recursive mutex.
    const AppLocale locale = currentLocale();
    std::lock_guard lock(mutex_);
    const auto it = loaded_.find(locale);
    // Entries are never removed, so the reference outlives the lock.
    return *(it != loaded_.end() ? it->second : loaded_.at(AppLocale::en));
}

bool TranslationRegistry::isLoaded(AppLocale locale) const
{
    std::lock_guard lock(mutex_);
    return loaded_.count(locale) != 0;
}

bool TranslationRegistry::isLoading(AppLocale locale) const
{
    std::lock_guard lock(mutex_);
    return loading_.count(locale) != 0;
}

bool TranslationRegistry::followSystemLocale() const
{
    std::lock_guard lock(mutex_);
    return followSystemLocale_;
}

void TranslationRegistry::setFollowSystemLocale(bool follow)
{
    std::lock_guard lock(mutex_);
    followSystemLocale_ = follow;
}

void TranslationRegistry::loadLocale(AppLocale locale, std::function<void()> done)
{
    bool busy = false;
    {
        std::lock_guard lock(mutex_);
        // A locale already loaded or still loading is not requested again, so a second caller
        // during a load gets done at once, before the texts arrive.
        busy = loaded_.count(locale) || loading_.count(locale);
        if (!busy)
            loading_.insert(locale);
    }
    if (busy) {
        if (done)
            done();
        return;
    }
    // The loader is called outside the lock because it may call back at once, and the callback
    // takes the lock again.
    loader_(locale, [this, locale, done = std::move(done)](std::shared_ptr<const Translations> translations) {
        {
            std::lock_guard lock(mutex_);
            // emplace keeps an entry that is already there rather than replacing it.
            loaded_.emplace(locale, std::move(translations));
            loading_.erase(locale);
        }
        if (done)
            done();
    });
}

void TranslationRegistry::setLocale(AppLocale locale, std::function<void(AppLocale)> done)
{
    loadLocale(locale, [this, locale, done = std::move(done)] {
        std::vector<LocaleListener> listeners;
        {
            std::lock_guard lock(mutex_);
            // current_ changes only once loading has finished, inside the load callback.
            current_ = locale;
            for (const auto& [id, listener] : listeners_)
                listeners.push_back(listener);
        }
        // This is read after the lock is released, because currentTranslations takes the lock
        // itself.
        const Translations& translations = currentTranslations();
        for (const auto& listener : listeners)
            listener(locale, translations);
        // Every successful setLocale turns following the system back on, whoever asked for it.
        setFollowSystemLocale(true);
        if (done)
            done(locale);
    });
}

void TranslationRegistry::adoptDeviceLocale(std::function<void(AppLocale)> done)
{
    SystemLocaleSource source;
    {
        std::lock_guard lock(mutex_);
        source = systemLocale_;
    }
    // The source is copied under the lock and called outside it, so a slow source never holds the
    // mutex.
    setLocale(catalog_.match(canonicalLocale(source())), std::move(done));
}

void TranslationRegistry::setSystemLocaleSource(SystemLocaleSource source)
{
    std::lock_guard lock(mutex_);
    systemLocale_ = source ? std::move(source) : SystemLocaleSource(environmentLocale);
}

AppLocale TranslationRegistry::localeForPreferredLocales(const std::vector<std::string>& tags) const
{
    // An empty list gives English, and so does an unparsable first tag; later tags are never
    // consulted.
    if (tags.empty())
        return AppLocale::en;
    const auto parsed = parseLocaleTag(tags.front());
    return parsed ? catalog_.match(*parsed) : AppLocale::en;
}

void TranslationRegistry::systemPreferredLocalesChanged(const std::vector<std::string>& tags)
{
    if (followSystemLocale())
        setLocale(localeForPreferredLocales(tags));
}

int TranslationRegistry::addListener(LocaleListener listener)
{
    std::lock_guard lock(mutex_);
    listeners_.emplace(nextListener_, std::move(listener));
    // Ids count up from 0 and are never reused, so removing one listener leaves the other ids
    // valid.
    return nextListener_++;
}

void TranslationRegistry::removeListener(int id)
{
    std::lock_guard lock(mutex_);
    listeners_.erase(id);
}

const Translations& globalTranslations()
{
    // The reference points into the singleton's map, which never loses entries.
    return TranslationRegistry::instance().currentTranslations();
}

} // namespace korvane
