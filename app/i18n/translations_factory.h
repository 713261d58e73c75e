#pragma once

#include "i18n/app_locale.h"
#include "i18n/translations.h"

#include <atomic>
#include <functional>
#include <memory>

namespace korvane {

using TranslationsReady = std::function<void(std::shared_ptr<const Translations>)>;

// Builds the translations of a locale. The Japanese table is made available on its first
// asynchronous request; the synchronous build of Japanese before that is refused.
class TranslationsFactory {
public:
    // Throws std::logic_error for ja while the Japanese table is not available.
    std::shared_ptr<const Translations> create(AppLocale locale) const;
    void createAsync(AppLocale locale, const TranslationsReady& ready);

private:
    std::atomic<bool> japaneseAvailable_{false};
};

TranslationsFactory& processTranslationsFactory();

std::shared_ptr<const Translations> translationsFactory(AppLocale locale);
void translationsFactoryAsync(AppLocale locale, const TranslationsReady& ready);

} // namespace korvane
