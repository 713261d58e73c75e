/*
 * Tests the translation provider widget: views below a window find the provider attached to it and
 * read its texts, a view with none fails, setting a locale on the registry signals the views, and
 * the provider follows the system's preferred locales while the follow flag is on. Each test
 * builds its own registry, window, page and view, so nothing is shared between tests. System
 * locale changes are simulated by sending a LocaleChange event to the application object.
 */
#include "state/translation_provider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// A window with a provider and a nested view, over a registry of the test's own.
struct ProvidedWindow {
    TranslationRegistry registry;
    QWidget window;
    // The provider is a child of the window, and the view's parent chain through the page reaches
    // that window.
    TranslationProvider* provider = new TranslationProvider(registry, &window);
    QWidget* page = new QWidget(&window);
    QWidget* view = new QWidget(page);
};

void sendLocaleChange()
{
    QEvent event(QEvent::LocaleChange);
    // Sent straight to the application object, so the provider has reacted before this call
    // returns.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

} // namespace

TEST(TranslationProvider, ViewsBelowReadTheProvidersTexts)
{
    ProvidedWindow w;
    EXPECT_EQ(&translationProviderOf(w.view), w.provider);
    EXPECT_EQ(translationsOf(w.view).common().widget().apply(), "Apply");
    EXPECT_EQ(translationProviderDataOf(w.page).locale, AppLocale::en);
    // The provider gives back the registry's current translations object itself, at the same
    // address.
    EXPECT_EQ(&translationsOf(w.provider), &w.registry.currentTranslations());
}

TEST(TranslationProvider, WithoutProviderViewsFail)
{
    QWidget lonely;
    try {
        translationsOf(&lonely);
        FAIL() << "no failure";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Please wrap your app with \"TranslationProvider\".");
    }
}

TEST(TranslationProvider, SettingALocaleSignalsTheViews)
{
    ProvidedWindow w;
    QSignalSpy spy(w.provider, &TranslationProvider::localeChanged);
    std::string seen;
    QObject::connect(w.provider, &TranslationProvider::localeChanged, w.view,
        [&] { seen = translationsOf(w.view).common().widget().cancel(); });
    w.registry.setLocale(AppLocale::ja);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<AppLocale>(), AppLocale::ja);
    EXPECT_EQ(seen, "キャンセル");
    EXPECT_EQ(w.provider->locale(), AppLocale::ja);
}

TEST(TranslationProvider, FollowsTheSystemsPreferredLocalesWhileTheFlagIsOn)
{
    ProvidedWindow w;
    QStringList preferred{"ja-JP", "en-US"};
    // The lambda captures the list by reference, so each later assignment is what the next locale
    // change reads.
    w.provider->setPreferredLocalesSource([&] { return preferred; });
    sendLocaleChange();
    EXPECT_EQ(w.provider->locale(), AppLocale::en) << "the flag is off until a locale is set";

    // Setting a locale switches following on, so the next change takes the first preferred locale,
    // Japanese.
    w.registry.setLocale(AppLocale::en);
    sendLocaleChange();
    EXPECT_EQ(w.provider->locale(), AppLocale::ja);
    EXPECT_EQ(translationsOf(w.view).keymapCommandBar().upload().button(), "書込");

    preferred = {"de-DE"};
    sendLocaleChange();
    // A preferred locale with no translations falls back to English.
    EXPECT_EQ(w.provider->locale(), AppLocale::en);

    preferred = {"ja"};
    sendLocaleChange();
    preferred = {};
    sendLocaleChange();
    // A bare language code switches to Japanese; an empty list then falls back to English.
    EXPECT_EQ(w.provider->locale(), AppLocale::en);

    // With following switched off, a locale change event leaves the locale where it is.
    w.registry.setFollowSystemLocale(false);
    preferred = {"ja"};
    sendLocaleChange();
    EXPECT_EQ(w.provider->locale(), AppLocale::en);
}
