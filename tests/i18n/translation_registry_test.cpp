/*
 * Tests `TranslationRegistry`, which holds the current locale and its translations, builds each
 * locale through a loader, notifies listeners and can follow the system's preferred locales, and
 * `TranslationsFactory`, which creates English at once but Japanese only after an asynchronous
 * load. `DeferredLoader` holds Japanese loads until the test releases them, so the registry can be
 * seen mid-load. The last test changes the process-wide registry, which outlives any one test.
 */
#include "i18n/translation_registry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace korvane;

namespace {

// Holds Japanese loads until the test releases them, to see the registry while loading.
struct DeferredLoader {
    // Each queued load keeps its locale and the callback that must receive the translations.
    std::vector<std::pair<AppLocale, TranslationsReady>> pending;
    // Does the real load once `finish` releases a job.
    TranslationsFactory factory;

    TranslationRegistry::Loader loader()
    {
        // Queues the request without calling `ready`, so the load stays unfinished until `finish`.
        return [this](AppLocale locale, TranslationsReady ready) { pending.emplace_back(locale, std::move(ready)); };
    }
    void finish()
    {
        // Jobs are moved out before running, so a callback that queues a new load adds to a fresh
        // list instead of the one being walked.
        auto jobs = std::move(pending);
        // A moved-from vector is valid but its contents are unspecified; `clear` makes it surely
        // empty.
        pending.clear();
        for (auto& [locale, ready] : jobs)
            factory.createAsync(locale, ready);
    }
};

} // namespace

TEST(TranslationRegistry, EnglishBeforeAnyLocaleIsSet)
{
    const TranslationRegistry registry;
    EXPECT_EQ(registry.currentLocale(), AppLocale::en);
    EXPECT_EQ(registry.currentTranslations().locale(), AppLocale::en);
    EXPECT_EQ(registry.currentTranslations().common().widget().apply(), "Apply");
    EXPECT_TRUE(registry.isLoaded(AppLocale::en));
    EXPECT_FALSE(registry.isLoaded(AppLocale::ja));
    // Following the system is off until a locale has been set.
    EXPECT_FALSE(registry.followSystemLocale());
}

TEST(TranslationRegistry, SetLocaleLoadsNotifiesAndFollowsTheSystem)
{
    TranslationRegistry registry;
    std::vector<std::pair<AppLocale, std::string>> heard;
    registry.addListener([&](AppLocale locale, const Translations& t) { heard.emplace_back(locale, t.common().widget().apply()); });
    std::optional<AppLocale> result;
    // With the default loader Japanese loads at once, so the callback has run before `setLocale`
    // returns.
    registry.setLocale(AppLocale::ja, [&](AppLocale locale) { result = locale; });
    EXPECT_EQ(result, AppLocale::ja);
    EXPECT_EQ(registry.currentLocale(), AppLocale::ja);
    EXPECT_EQ(registry.currentTranslations().common().widget().apply(), "適用する");
    EXPECT_TRUE(registry.followSystemLocale());
    // The listener hears the change once, with the new locale and its texts.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(AppLocale::ja, std::string("適用する")));

    const Translations* japanese = &registry.currentTranslations();
    registry.setLocale(AppLocale::en);
    registry.setLocale(AppLocale::ja);
    // Switching away and back reuses the Japanese translations already built, so their address is
    // unchanged.
    EXPECT_EQ(&registry.currentTranslations(), japanese) << "Japanese is built once and kept";
}

TEST(TranslationRegistry, FollowsPreferredLocalesOnlyWhileTheFlagIsOn)
{
    TranslationRegistry registry;
    // Ignored because no locale has been set, so following is still off.
    registry.systemPreferredLocalesChanged({"ja-JP"});
    EXPECT_EQ(registry.currentLocale(), AppLocale::en) << "ignored before a locale was set";
    registry.setLocale(AppLocale::en);
    // The first preferred locale decides: ja-JP gives Japanese, and the later en-US is not
    // considered.
    registry.systemPreferredLocalesChanged({"ja-JP", "en-US"});
    EXPECT_EQ(registry.currentLocale(), AppLocale::ja);
    registry.systemPreferredLocalesChanged({"de-DE"});
    EXPECT_EQ(registry.currentLocale(), AppLocale::en);
    registry.systemPreferredLocalesChanged({"ja"});
    // An empty list gives English.
    registry.systemPreferredLocalesChanged({});
    EXPECT_EQ(registry.currentLocale(), AppLocale::en);
    // Once following is off, preferred-locale changes no longer move the current locale.
    registry.setFollowSystemLocale(false);
    registry.systemPreferredLocalesChanged({"ja"});
    EXPECT_EQ(registry.currentLocale(), AppLocale::en);
}

// Only the language part decides: any region of "ja" gives Japanese, and every other language,
// script or undetermined code gives English.
TEST(TranslationRegistry, AdoptDeviceLocaleMatchesTheSystemLocale)
{
    const struct {
        LocaleIdentifier system;
        AppLocale expected;
    } cases[] = {
        {{"ja", "", "JP"}, AppLocale::ja},
        {{"ja", "", ""}, AppLocale::ja},
        {{"en", "", "AU"}, AppLocale::en},
        {{"fr", "", ""}, AppLocale::en},
        {{"zh", "Hans", ""}, AppLocale::en},
        {{"und", "", ""}, AppLocale::en},
    };
    for (const auto& c : cases) {
        // The default loader is kept, and the second argument supplies the system locale the
        // registry reads.
        TranslationRegistry registry({}, [&] { return c.system; });
        std::optional<AppLocale> adopted;
        registry.adoptDeviceLocale([&](AppLocale locale) { adopted = locale; });
        EXPECT_EQ(adopted, c.expected) << c.system.language;
        EXPECT_EQ(registry.currentLocale(), c.expected);
        // Adopting the device locale also turns on following the system.
        EXPECT_TRUE(registry.followSystemLocale());
    }
}

TEST(TranslationRegistry, WhileJapaneseLoadsTextsStayEnglishAndASecondLoadReturnsAtOnce)
{
    DeferredLoader deferred;
    TranslationRegistry registry(deferred.loader());
    bool firstDone = false;
    bool secondDone = false;
    registry.loadLocale(AppLocale::ja, [&] { firstDone = true; });
    // A second request for a locale that is already loading completes at once and queues no second
    // job, so only the first callback waits for the load.
    registry.loadLocale(AppLocale::ja, [&] { secondDone = true; });
    EXPECT_TRUE(registry.isLoading(AppLocale::ja));
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(deferred.pending.size(), 1u);

    registry.setLocale(AppLocale::ja); // the load is still running: current, but not yet loaded
    EXPECT_EQ(registry.currentLocale(), AppLocale::ja);
    // Until the load finishes, the current locale is Japanese but the texts given out are English.
    EXPECT_EQ(registry.currentTranslations().locale(), AppLocale::en);

    // Releasing the job runs the factory, which delivers the translations and then calls the first
    // waiter.
    deferred.finish();
    EXPECT_TRUE(firstDone);
    EXPECT_FALSE(registry.isLoading(AppLocale::ja));
    EXPECT_EQ(registry.currentTranslations().common().widget().yes(), "はい");
}

TEST(TranslationsFactory, JapaneseNeedsTheAsynchronousLoadFirst)
{
    TranslationsFactory factory;
    EXPECT_EQ(factory.create(AppLocale::en)->locale(), AppLocale::en);
    // Creating Japanese synchronously before any asynchronous load throws `std::logic_error`.
    EXPECT_THROW(factory.create(AppLocale::ja), std::logic_error);
    std::shared_ptr<const Translations> japanese;
    // The callback has run by the time `createAsync` returns, as the next assert relies on.
    factory.createAsync(AppLocale::ja, [&](auto t) { japanese = std::move(t); });
    ASSERT_TRUE(japanese);
    EXPECT_EQ(japanese->locale(), AppLocale::ja);
    // After the asynchronous load, synchronous creation of Japanese succeeds.
    EXPECT_EQ(factory.create(AppLocale::ja)->common().widget().yes(), "はい");
}

TEST(TranslationRegistry, GlobalTranslationsFollowTheProcessWideRegistry)
{
    auto& registry = TranslationRegistry::instance();
    registry.setLocale(AppLocale::ja);
    EXPECT_EQ(globalTranslations().common().widget().cancel(), "キャンセル");
    // The locale is set back to English at the end, since the process-wide registry keeps its
    // state for tests that run after this one.
    registry.setLocale(AppLocale::en);
    EXPECT_EQ(globalTranslations().common().widget().cancel(), "Cancel");
}
