// Whole-configuration transfers against the simulated keyboard: total time, exchanges and the
// time per exchange next to the floor of the read and write loops (two 1 ms pauses each).
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/repository/korvane_config_repository.h"
#include "model/profile/keyboard_model.h"
#include "simulator.h"

#include <benchmark/benchmark.h>

namespace {

using keyboard_sim::Simulator;

void report(benchmark::State& state, int exchanges)
{
    const double total = static_cast<double>(exchanges) * static_cast<double>(state.iterations());
    state.counters["exchanges"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    state.counters["s_per_exchange"] = benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["floor_s_per_exchange"] = 0.002;
}

void loadAll(benchmark::State& state)
{
    korvane::keyboardModelList().fill();
    Simulator::instance().reset({keyboard_sim::Model::us});
    korvane::HidKeyboardService service;
    korvane::KorvaneConfigRepository repository(service);
    int exchanges = 0;
    for (auto _ : state) {
        const int before = Simulator::instance().requestCount(0);
        benchmark::DoNotOptimize(repository.loadAll());
        exchanges = Simulator::instance().requestCount(0) - before;
        Simulator::instance().clearLog();
    }
    report(state, exchanges);
}

// Arg: the storage wait's pause in milliseconds (100 as shipped, 0 for the exchanges alone).
void saveAll(benchmark::State& state)
{
    korvane::keyboardModelList().fill();
    Simulator::instance().reset({keyboard_sim::Model::us});
    korvane::HidKeyboardService service;
    korvane::KorvaneConfigRepository repository(
        service, korvane::StorageWait{std::chrono::milliseconds(state.range(0)), 50});
    const auto config = repository.loadAll();
    int exchanges = 0;
    for (auto _ : state) {
        const int before = Simulator::instance().requestCount(0);
        repository.saveAll(config);
        exchanges = Simulator::instance().requestCount(0) - before;
        Simulator::instance().clearLog();
    }
    report(state, exchanges);
}

} // namespace

BENCHMARK(loadAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(saveAll)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_MAIN();
