// Parsing, sanitising and encoding a whole configuration file (a shipped preset).
#include <benchmark/benchmark.h>

#include <QFile>

#include "keyboard/files/korvane_config_file_repository.h"
#include "keyboard/presets/korvane_config_preset_repository.h"
#include "model/profile/keyboard_model.h"

using namespace korvane;

namespace {

// Built once and shared by the three benchmarks, so reading and parsing the preset is never timed.
struct Fixture {
    Fixture()
    {
        keyboardModelList().fill();
        // Constructed and dropped at once; only its constructor, run with files, is needed before
        // the resource file is opened.
        KorvaneConfigPresetRepository registersResources(files);
        QFile file(":/assets/presets/KORVANE_US_MACOS.config");
        file.open(QIODevice::ReadOnly);
        text = file.readAll().toStdString();
        // This parse passes false where parseFile passes true; its result is the input for
        // sanitize and encodeFile.
        config = files.parse(text, false);
    }
    KorvaneConfigFileRepository files{PackageInfoUtility(PackageInfo{"Korvane Tool", "1.0.0", "1"}), nullptr};
    std::string text;
    KorvaneConfig config;
};

Fixture& fixture()
{
    // Constructed on the first call, which comes from a benchmark body outside its timed loop.
    static Fixture shared;
    return shared;
}

void parseFile(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.files.parse(f.text, true));
    // Reports throughput in bytes of preset text per second.
    state.SetBytesProcessed(state.iterations() * std::int64_t(f.text.size()));
}
BENCHMARK(parseFile)->Unit(benchmark::kMillisecond);

void sanitize(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(KorvaneConfigFileRepository::sanitize(f.config));
}
BENCHMARK(sanitize)->Unit(benchmark::kMicrosecond);

void encodeFile(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.files.encode(f.config));
}
BENCHMARK(encodeFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
