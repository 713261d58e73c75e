#include <benchmark/benchmark.h>

#include "model/keys/key_catalogue.h"

using namespace korvane;

// Every known usage looked up once, as a keymap's legends are.
static void findEveryBaseKey(benchmark::State& state)
{
    const auto& map = hidKeyNamesJisMacOs();
    std::vector<std::int64_t> codes;
    for (const auto& key : hidKeyNamesBase())
        codes.push_back(key.code());
    for (auto _ : state) {
        for (auto code : codes)
            benchmark::DoNotOptimize(map.find(code));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(codes.size()));
}
BENCHMARK(findEveryBaseKey);

// The walk a key search makes over the whole map on each keystroke.
static void walkWholeMap(benchmark::State& state)
{
    const auto& map = hidKeyNamesUsMacOs();
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const auto& key : map)
            hits += key.description().find("Left") != std::string::npos;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(walkWholeMap);

// A fresh copy, as the current-map selection hands out on every change of settings.
static void copyMap(benchmark::State& state)
{
    for (auto _ : state) {
        KeyNameMap copy = hidKeyNamesJisMacOs();
        benchmark::DoNotOptimize(copy.size());
    }
}
BENCHMARK(copyMap);

BENCHMARK_MAIN();
