/*
 * Gives the access-denied message in the current translations, with the device path filled in.
 */
#include "keyboard/hid/hid_access_denied.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"

namespace korvane {

std::string HidAccessDenied::text() const
{
    return globalTranslations().core().hidAccessDenied({.path = path_});
}

} // namespace korvane
