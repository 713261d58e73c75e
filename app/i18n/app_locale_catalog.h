#pragma once

#include "i18n/app_locale.h"

#include <span>
#include <string>

namespace korvane {

// A locale as the system gives it; empty script or country means absent.
struct LocaleIdentifier {
    std::string language;
    std::string script;
    std::string country;

    bool operator==(const LocaleIdentifier&) const = default;
};

// The supported locales and how a system locale maps onto them.
class AppLocaleCatalog {
public:
    static constexpr AppLocale baseLocale = AppLocale::en;

    // In order of preference when matching.
    std::span<const AppLocale> supportedLocales() const { return allAppLocales; }

    AppLocale match(const LocaleIdentifier& locale) const;
};

} // namespace korvane
