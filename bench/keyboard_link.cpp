// Whole-configuration transfers against the simulated keyboard: total time, exchanges and the
// time per exchange next to the floor of the read and write loops (two 1 ms pauses each) and, for a
// save, the pause before each storage status poll.
// The last argument is the keyboard's answer delay in microseconds (about 1000 for a real one);
// with it, the time is also set against exchanges x that delay and against the pause floor.
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/protocol/command_id.h"
#include "keyboard/repository/korvane_config_repository.h"
#include "model/profile/keyboard_model.h"
#include "simulator.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using keyboard_sim::Simulator;

using Clock = std::chrono::steady_clock;

constexpr double pauseFloorSeconds = 0.002;

// Storage status polls in the log so far: a save pauses before each of them.
int storagePolls()
{
    int polls = 0;
    for (const auto& exchange : Simulator::instance().exchanges())
        polls += exchange.request[0] == static_cast<int>(korvane::CommandId::getKeymapSettingsStatus);
    return polls;
}

// The floor of an iteration: two pauses per exchange and storagePauseSeconds before each poll.
void report(benchmark::State& state, int exchanges, double seconds, std::int64_t delayMicros, int polls = 0,
    double storagePauseSeconds = 0)
{
    const double iterations = static_cast<double>(state.iterations());
    const double total = static_cast<double>(exchanges) * iterations;
    state.counters["exchanges"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    state.counters["s_per_exchange"] = benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["floor_s_per_exchange"] = pauseFloorSeconds;
    const double perExchange = total > 0 ? seconds / total : 0;
    const double floor = static_cast<double>(exchanges) * pauseFloorSeconds + polls * storagePauseSeconds;
    state.counters["storage_polls"] = polls;
    state.counters["ratio_to_pause_floor"] = floor > 0 ? seconds / iterations / floor : 0;
    if (delayMicros > 0)
        state.counters["ratio_to_answer_delay"] = perExchange / (static_cast<double>(delayMicros) * 1e-6);
}

void answerDelay(std::int64_t micros)
{
    Simulator::instance().setAnswerDelay(std::chrono::microseconds(micros));
}

void loadAll(benchmark::State& state)
{
    korvane::keyboardModelList().fill();
    Simulator::instance().reset({keyboard_sim::Model::us});
    answerDelay(state.range(0));
    korvane::HidKeyboardService service;
    korvane::KorvaneConfigRepository repository(service);
    int exchanges = 0;
    double seconds = 0;
    for (auto _ : state) {
        const int before = Simulator::instance().requestCount(0);
        const auto start = Clock::now();
        benchmark::DoNotOptimize(repository.loadAll());
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        exchanges = Simulator::instance().requestCount(0) - before;
        Simulator::instance().clearLog();
    }
    report(state, exchanges, seconds, state.range(0));
}

// Args: the storage wait's pause in milliseconds (100 as shipped, 0 for the exchanges alone),
// the answer delay.
void saveAll(benchmark::State& state)
{
    korvane::keyboardModelList().fill();
    Simulator::instance().reset({keyboard_sim::Model::us});
    answerDelay(state.range(1));
    korvane::HidKeyboardService service;
    korvane::KorvaneConfigRepository repository(
        service, korvane::StorageWait{std::chrono::milliseconds(state.range(0)), 50});
    const auto config = repository.loadAll();
    Simulator::instance().clearLog();
    int exchanges = 0;
    int polls = 0;
    double seconds = 0;
    for (auto _ : state) {
        const int before = Simulator::instance().requestCount(0);
        const auto start = Clock::now();
        repository.saveAll(config);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        exchanges = Simulator::instance().requestCount(0) - before;
        polls = storagePolls();
        Simulator::instance().clearLog();
    }
    report(state, exchanges, seconds, state.range(1), polls, static_cast<double>(state.range(0)) * 1e-3);
}

} // namespace

BENCHMARK(loadAll)->ArgName("delay_us")->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(saveAll)
    ->ArgNames({"storage_pause_ms", "delay_us"})
    ->Args({100, 0})
    ->Args({0, 0})
    ->Args({100, 1000})
    ->Args({0, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_MAIN();
