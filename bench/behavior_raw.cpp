/*
 * Times three operations on one layer of raw behaviour records: decoding each record into a
 * Behavior, encoding decoded behaviours back to raw form, and comparing two separately decoded
 * copies key by key. All three use the same mix from mixedLayer, and only the loop inside each
 * state is timed.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "model/behavior/behaviors.h"

using namespace korvane;

namespace {

// One layer of 108 bindings of mixed kinds.
std::vector<BehaviorRaw> mixedLayer()
{
    const BehaviorRaw kinds[] = {
        {6, 0, 0x070004, 0},
        {6, 0, 0x02070016, 0},
        {9, 0, 2, 0x07002C},
        {11, 0, 0x0700E1, 0x070029},
        {12, 0, 1, 0},
        {23, 0, 0, 0},
        {2, 0, 3, 1},
        {13, 0, 4, 0},
        {0, 0, 0, 0},
        {10, 0, 5, 0},
    };
    std::vector<BehaviorRaw> layer;
    // Cycling 10 records over 108 slots gives records 0 to 7 eleven times each and records 8 and 9
    // ten times each.
    for (std::size_t i = 0; i < 108; ++i)
        layer.push_back(kinds[i % std::size(kinds)]);
    return layer;
}

} // namespace

static void readLayer(benchmark::State& state)
{
    const auto layer = mixedLayer();
    for (auto _ : state) {
        for (const auto& raw : layer)
            benchmark::DoNotOptimize(Behavior::fromRaw(raw));
    }
    // Rate per binding: iterations times 108.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(layer.size()));
}
BENCHMARK(readLayer);

static void writeLayer(benchmark::State& state)
{
    // Decoding happens before the loop, so only encoding is timed.
    std::vector<BehaviorPtr> behaviors;
    for (const auto& raw : mixedLayer())
        behaviors.push_back(Behavior::fromRaw(raw));
    for (auto _ : state) {
        for (const auto& behavior : behaviors)
            benchmark::DoNotOptimize(behaviorRawFromBehavior(*behavior));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(behaviors.size()));
}
BENCHMARK(writeLayer);

static void compareLayers(benchmark::State& state)
{
    // Two independent decodings of the same records, so each pair is equal but held by different
    // objects.
    std::vector<BehaviorPtr> a, b;
    for (const auto& raw : mixedLayer()) {
        a.push_back(Behavior::fromRaw(raw));
        b.push_back(Behavior::fromRaw(raw));
    }
    for (auto _ : state) {
        bool same = true;
        for (std::size_t i = 0; i < a.size(); ++i)
            same = same && *a[i] == *b[i];
        benchmark::DoNotOptimize(same);
    }
}
BENCHMARK(compareLayers);

BENCHMARK_MAIN();
