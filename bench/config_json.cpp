/*
 * Times a full sample configuration through JSON: building the tree, dumping it to text, decoding
 * from a tree and from text, and comparing two equal configurations. Each input is built before
 * its loop, so only the conversion is timed; the text variants add a dump or a parse to the tree
 * ones, so the difference between them is the cost of the text step.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "../tests/model/sample_config.h"
#include "model/korvane_config.h"

using namespace korvane;

// A full configuration: 8 layers of 108 bindings, 8 macros of up to 32 steps.

static void encodeToJson(benchmark::State& state)
{
    const KorvaneConfig config = testconfig::fullConfig();
    for (auto _ : state)
        benchmark::DoNotOptimize(config.toJson());
}
BENCHMARK(encodeToJson);

static void encodeToText(benchmark::State& state)
{
    const KorvaneConfig config = testconfig::fullConfig();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = config.toJson().dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // Every iteration dumps the same configuration, so the last size stands for all of them.
    state.counters["textBytes"] = static_cast<double>(bytes);
}
BENCHMARK(encodeToText);

static void decodeFromJson(benchmark::State& state)
{
    const nlohmann::ordered_json json = testconfig::fullConfig().toJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(KorvaneConfig::fromJson(json));
}
BENCHMARK(decodeFromJson);

static void decodeFromText(benchmark::State& state)
{
    const std::string text = testconfig::fullConfig().toJson().dump();
    for (auto _ : state)
        benchmark::DoNotOptimize(KorvaneConfig::fromJson(nlohmann::ordered_json::parse(text)));
}
BENCHMARK(decodeFromText);

static void equalityOfEqualConfigs(benchmark::State& state)
{
    const KorvaneConfig a = testconfig::fullConfig();
    // Built twice, so the comparison walks two distinct objects of equal content.
    const KorvaneConfig b = testconfig::fullConfig();
    for (auto _ : state)
        benchmark::DoNotOptimize(a == b);
}
BENCHMARK(equalityOfEqualConfigs);

BENCHMARK_MAIN();
