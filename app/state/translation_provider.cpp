/*
 * Keeps a QObject in step with TranslationRegistry and lets views find it through the object tree.
 * The constructor takes the registry's current locale and texts, and registers a listener that
 * hands each later change to take(), which emits localeChanged. While the registry follows the
 * system, an event filter on the application passes the system's preferred locale tags to it on
 * each LocaleChange. The lookup functions walk up from a view to the nearest provider.
 */
#include "state/translation_provider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

// translations_ points at the registry's Translations and is not copied, so they must stay valid
// while the provider reads them.
TranslationProvider::TranslationProvider(TranslationRegistry& registry, QObject* parent)
    : QObject(parent)
    , registry_(registry)
    , locale_(registry.currentLocale())
    , translations_(&registry.currentTranslations())
    , preferredLocales_([] { return QLocale::system().uiLanguages(); })
    , listener_(registry.addListener([this](AppLocale locale, const Translations& translations) {
        // The registry may be driven from another thread; the views hear it on ours.
        QMetaObject::invokeMethod(this, [this, locale, &translations] { take(locale, translations); });
    }))
{
    // With no application object there is no filter, and system locale changes go unheard.
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TranslationProvider::~TranslationProvider()
{
    // The listener id stored at construction is removed, so the registry stops calling a destroyed
    // provider.
    registry_.removeListener(listener_);
}

void TranslationProvider::setPreferredLocalesSource(PreferredLocales source)
{
    preferredLocales_ = std::move(source);
}

void TranslationProvider::take(AppLocale locale, const Translations& translations)
{
    locale_ = locale;
    translations_ = &translations;
    emit localeChanged(locale);
}

bool TranslationProvider::eventFilter(QObject* watched, QEvent* event)
{
    // Only the application's own LocaleChange counts, and only while the registry follows the
    // system locale.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance() && registry_.followSystemLocale()) {
        std::vector<std::string> tags;
        for (const QString& tag : preferredLocales_())
            tags.push_back(tag.toStdString());
        registry_.systemPreferredLocalesChanged(tags);
    }
    // The event is passed on unchanged after the registry has been told.
    return QObject::eventFilter(watched, event);
}

TranslationProvider& translationProviderOf(const QObject* view)
{
    // At each level the object itself is checked before its direct children, so a provider on the
    // view wins over one beside it. A null view skips the loop and throws.
    for (const QObject* object = view; object; object = object->parent()) {
        if (auto* provider = qobject_cast<TranslationProvider*>(const_cast<QObject*>(object)))
            return *provider;
        if (auto* provider = object->findChild<TranslationProvider*>(QString(), Qt::FindDirectChildrenOnly))
            return *provider;
    }
    throw std::logic_error("Please wrap your app with \"TranslationProvider\".");
}

const Translations& translationsOf(const QObject* view)
{
    return translationProviderOf(view).translations();
}

TranslationProviderData translationProviderDataOf(const QObject* view)
{
    const TranslationProvider& provider = translationProviderOf(view);
    // The translations are returned by reference to the provider's current set, so a later locale
    // change is not seen through it.
    return {provider.locale(), provider.translations()};
}

// A Qt system locale such as zh_Hant_TW gives language zh, script Hant and country TW.
LocaleIdentifier qtSystemLocale()
{
    const QLocale system = QLocale::system();
    LocaleIdentifier locale;
    locale.language = QLocale::languageToCode(system.language()).toStdString();
    // AnyScript and AnyTerritory mean none was given, and those fields stay unset.
    if (system.script() != QLocale::AnyScript)
        locale.script = QLocale::scriptToCode(system.script()).toStdString();
    if (system.territory() != QLocale::AnyTerritory)
        locale.country = QLocale::territoryToCode(system.territory()).toStdString();
    return locale;
}

} // namespace korvane
