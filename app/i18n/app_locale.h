#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korvane {

// The locales the texts exist in; the position is the value.
enum class AppLocale { en,
    ja };

inline constexpr std::array<AppLocale, 2> allAppLocales{AppLocale::en, AppLocale::ja};

constexpr std::string_view languageCode(AppLocale locale)
{
    return locale == AppLocale::ja ? "ja" : "en";
}

// "AppLocale.en", as the start-up log shows it.
inline std::string toString(AppLocale locale)
{
    return "AppLocale." + std::string(languageCode(locale));
}

} // namespace korvane
