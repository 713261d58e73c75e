/*
 * Benchmarks translation lookups. It times building a Japanese Translations object, a typed text
 * with parameters, a text that falls through two tables, a lookup by dotted key in English, and an
 * error message read through the global registry. Only the first benchmark builds inside the loop;
 * the others build once and time the lookup alone.
 */
#include "i18n/translation_registry.h"
#include "i18n/translations.h"

#include <benchmark/benchmark.h>

using namespace korvane;

// Building a translations object: sections are made on first read, so this stays small.
static void buildJapaneseTranslations(benchmark::State& state)
{
    for (auto _ : state) {
        Translations translations(AppLocale::ja);
        benchmark::DoNotOptimize(&translations);
    }
}
BENCHMARK(buildJapaneseTranslations);

static void typedParameterisedText(benchmark::State& state)
{
    const Translations translations(AppLocale::ja);
    for (auto _ : state)
        benchmark::DoNotOptimize(translations.core().behaviors().layerTap().tooltip({.key = "Space", .layer = 2}));
}
BENCHMARK(typedParameterisedText);

static void linkedTextFallingThroughTwoTables(benchmark::State& state)
{
    const Translations translations(AppLocale::ja);
    for (auto _ : state)
        benchmark::DoNotOptimize(translations.deviceConfigCommandBar().dialog().button());
}
BENCHMARK(linkedTextFallingThroughTwoTables);

static void dottedKeyLookup(benchmark::State& state)
{
    const Translations translations(AppLocale::en);
    for (auto _ : state)
        benchmark::DoNotOptimize(translations["keyboardEventTestPage.summary.label.timeStamp"]);
}
BENCHMARK(dottedKeyLookup);

static void keyboardErrorMessageThroughTheRegistry(benchmark::State& state)
{
    // globalTranslations() is called on every iteration, so reaching the registry is timed
    // together with the message.
    for (auto _ : state)
        benchmark::DoNotOptimize(globalTranslations().core().error({.kind = TextErrorKind::deviceBusy}));
}
BENCHMARK(keyboardErrorMessageThroughTheRegistry);

BENCHMARK_MAIN();
