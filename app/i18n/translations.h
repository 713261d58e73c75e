#pragma once

#include "i18n/app_locale.h"
#include "i18n/translation_root.h"
#include "i18n/translation_sections.h"

#include <string_view>

namespace korvane {

// The product's texts of one locale, with typed access (t.keymapCommandBar().upload().tooltip())
// and the dotted-key lookup (t["keymapCommandBar.upload.tooltip"]). Japanese falls back to English.
class Translations : public TranslationRoot, public TranslationSections {
public:
    explicit Translations(AppLocale locale);
};

// The flat key lookups of the two languages, bound to `root`; nothing when the root lacks the table.
TranslationValue englishFlatTranslationLookup(const TranslationRoot& root, std::string_view key);
TranslationValue japaneseFlatTranslationLookup(const TranslationRoot& root, std::string_view key);

} // namespace korvane
