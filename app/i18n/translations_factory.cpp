/*
 * Builds shared, immutable Translations for each locale. Japanese is refused synchronously until
 * an asynchronous request has marked it available; one process-wide factory serves the free
 * functions.
 */
#include "i18n/translations_factory.h"

#include <stdexcept>

namespace korvane {

std::shared_ptr<const Translations> TranslationsFactory::create(AppLocale locale) const
{
    if (locale == AppLocale::ja && !japaneseAvailable_)
        throw std::logic_error("the Japanese texts are not loaded yet; load them with translationsFactoryAsync");
    return std::make_shared<const Translations>(locale);
}

void TranslationsFactory::createAsync(AppLocale locale, const TranslationsReady& ready)
{
    // The table is compiled in; making it available is marking it so.
    if (locale == AppLocale::ja)
        japaneseAvailable_ = true;
    // ready runs before this returns, so the asynchronous form actually delivers its result
    // synchronously.
    ready(create(locale));
}

TranslationsFactory& processTranslationsFactory()
{
    static TranslationsFactory factory;
    return factory;
}

std::shared_ptr<const Translations> translationsFactory(AppLocale locale)
{
    return processTranslationsFactory().create(locale);
}

void translationsFactoryAsync(AppLocale locale, const TranslationsReady& ready)
{
    processTranslationsFactory().createAsync(locale, ready);
}

} // namespace korvane
