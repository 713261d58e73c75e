/*
 * Builds a locale's Translations from the compiled-in tables and offers flat lookups limited to
 * one table of a root. Japanese gets its own table followed by English; every other locale gets
 * English alone.
 */
#include "i18n/translations.h"

#include "i18n/builtin_text_tables.h"

#include <vector>

namespace korvane {

namespace {

std::vector<TranslationRootInfo> infosOf(AppLocale locale)
{
    std::vector<TranslationRootInfo> infos;
    if (locale == AppLocale::ja)
        infos.push_back({AppLocale::ja, &japaneseTextTable()});
    infos.push_back({AppLocale::en, &englishTextTable()});
    return infos;
}

TranslationValue flatLookup(const TranslationRoot& root, const TextTable& table, std::string_view key)
{
    const auto infos = root.rootInfos();
    // The table is found by its address in the root's stack, so a root without it yields nothing.
    for (std::size_t i = 0; i < infos.size(); ++i)
        if (infos[i].table == &table)
            return root.lookupIn(i, key);
    return {};
}

} // namespace

Translations::Translations(AppLocale locale)
    : TranslationRoot(infosOf(locale))
    , TranslationSections(static_cast<const TranslationRoot&>(*this))
{
}

TranslationValue englishFlatTranslationLookup(const TranslationRoot& root, std::string_view key)
{
    return flatLookup(root, englishTextTable(), key);
}

TranslationValue japaneseFlatTranslationLookup(const TranslationRoot& root, std::string_view key)
{
    return flatLookup(root, japaneseTextTable(), key);
}

} // namespace korvane
