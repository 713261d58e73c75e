#pragma once

#include "i18n/app_locale_catalog.h"

#include <optional>
#include <string_view>

namespace korvane {

// Splits a language tag such as "ja-JP" or "zh_Hans_CN"; nullopt when it is not of the form
// language (2-3 lower-case letters), optional script (4 letters), optional region (2 upper-case letters or 3 digits).
std::optional<LocaleIdentifier> parseLocaleTag(std::string_view tag);

// Replaces deprecated language and region subtags by their current forms ("iw" -> "he", "BU" -> "MM").
LocaleIdentifier canonicalLocale(LocaleIdentifier locale);

// The locale of the POSIX environment (LC_ALL, LC_MESSAGES, LANG); language "und" when none is set.
LocaleIdentifier environmentLocale();

} // namespace korvane
