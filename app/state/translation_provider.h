#pragma once

#include "i18n/app_locale.h"
#include "i18n/app_locale_catalog.h"
#include "i18n/translation_registry.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QEvent;

namespace korvane {

// Carries the current locale and its texts to the views below it. Views connect to
// localeChanged and read their texts again. While the registry follows the system, a change
// of the system's preferred locales (QEvent::LocaleChange) switches the locale.
class TranslationProvider : public QObject {
    Q_OBJECT

public:
    using PreferredLocales = std::function<QStringList()>;

    explicit TranslationProvider(TranslationRegistry& registry = TranslationRegistry::instance(),
        QObject* parent = nullptr);
    ~TranslationProvider() override;

    AppLocale locale() const { return locale_; }
    const Translations& translations() const { return *translations_; }
    TranslationRegistry& registry() const { return registry_; }

    // Where the system's preferred locales are read from; QLocale::system().uiLanguages() by default.
    void setPreferredLocalesSource(PreferredLocales source);

signals:
    void localeChanged(korvane::AppLocale locale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take(AppLocale locale, const Translations& translations);

    TranslationRegistry& registry_;
    AppLocale locale_;
    const Translations* translations_;
    PreferredLocales preferredLocales_;
    int listener_;
};

struct TranslationProviderData {
    AppLocale locale;
    const Translations& translations;
};

// The nearest provider above a view: a provider that is the view or an ancestor, or a direct child
// of one. Throws std::logic_error "Please wrap your app with \"TranslationProvider\"." without one.
TranslationProvider& translationProviderOf(const QObject* view);
const Translations& translationsOf(const QObject* view);
TranslationProviderData translationProviderDataOf(const QObject* view);

// The system locale as QLocale reports it, for TranslationRegistry::setSystemLocaleSource.
LocaleIdentifier qtSystemLocale();

} // namespace korvane
