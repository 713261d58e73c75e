#include "keyboard/files/config_file_texts.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"

namespace korvane {

QString configFileTypeLabel()
{
    // This is read through globalTranslations on each call, so it follows whichever locale is
    // current.
    return QString::fromStdString(globalTranslations().core().configs().xTypeGroup().label());
}

} // namespace korvane
