#include "i18n/app_locale_catalog.h"

#include <vector>

namespace korvane {

AppLocale AppLocaleCatalog::match(const LocaleIdentifier& locale) const
{
    // The supported locales carry neither script nor country.
    if (locale.script.empty() && locale.country.empty())
        for (AppLocale supported : supportedLocales())
            if (languageCode(supported) == locale.language)
                return supported;

    std::vector<AppLocale> sameLanguage;
    for (AppLocale supported : supportedLocales())
        if (languageCode(supported) == locale.language)
            sameLanguage.push_back(supported);
    if (!sameLanguage.empty())
        return sameLanguage.front(); // one candidate per language; with several, none has a country to prefer

    // Only a locale without country matches the country-less supported ones.
    if (locale.country.empty())
        return supportedLocales().front();
    return baseLocale;
}

} // namespace korvane
