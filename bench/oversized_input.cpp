// Opening configuration files and reading stored settings of every size up to far past their
// limits: a real file, text full of keys up to the limit, and text over it (refused unparsed).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include "keyboard/files/file_dialogs.h"
#include "keyboard/files/korvane_config_file_repository.h"
#include "keyboard/presets/korvane_config_preset_repository.h"
#include "log/app_logger.h"
#include "model/json_reader.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"
#include "shell/settings/app_theme_settings_repository.h"
#include "state/settings/in_memory_preference_store.h"
#include "state/settings/settings_entry.h"

using namespace korvane;

namespace {

// Always picks the one file the benchmark wrote.
class FixedFileDialogs final : public FileDialogs {
public:
    QString path;
    QFuture<std::optional<QString>> chooseSaveLocation(const FileTypeGroup&, const QString&) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    QFuture<std::optional<QString>> chooseFileToOpen(const FileTypeGroup&) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>(path));
    }
};

std::string keys(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    return text;
}

std::string presetText()
{
    KorvaneConfigFileRepository files{PackageInfoUtility(PackageInfo{"Korvane Tool", "1.0.0", "1"}), nullptr};
    KorvaneConfigPresetRepository registersResources(files);
    QFile file(":/assets/presets/KORVANE_US_MACOS.config");
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// The real preset with an unknown object of `count` keys in front of its configuration.
std::string presetWithKeys(std::size_t count)
{
    std::string text = presetText();
    const std::string at = "\"config\":{";
    return text.insert(text.find(at) + at.size(), "\"x\":{" + keys(count) + "},");
}

// The preset with as many keys as fit into `bytes`.
std::string presetFilling(std::size_t bytes)
{
    std::size_t count = 0;
    while (presetWithKeys(count + 500).size() <= bytes)
        count += 500;
    return presetWithKeys(count);
}

enum Size { realFile,
    kb64,
    mb1,
    atLimit,
    overLimitHuge };

std::string configText(int size)
{
    switch (size) {
    case realFile:
        return presetText();
    case kb64:
        return presetFilling(64 * 1024);
    case mb1:
        return presetWithKeys(100000);
    case atLimit:
        return presetFilling(KorvaneConfigFileRepository::maxFileBytes);
    default:
        return std::string(std::size_t(100) << 20, ' ');
    }
}

void openConfigFile(benchmark::State& state)
{
    keyboardModelList().fill();
    const std::string text = configText(int(state.range(0)));
    QTemporaryDir dir;
    auto dialogs = std::make_shared<FixedFileDialogs>();
    dialogs->path = dir.filePath("bench.config");
    {
        QFile file(dialogs->path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), qint64(text.size()));
    }
    KorvaneConfigFileRepository files(PackageInfoUtility(PackageInfo{"Korvane Tool", "1.0.0", "1"}), dialogs);
    std::string outcome = "opens";
    for (auto _ : state) {
        auto opened = files.open();
        try {
            benchmark::DoNotOptimize(opened.result());
        } catch (const KeyboardError& error) {
            outcome = error.toString().substr(0, 150);
        }
    }
    state.counters["bytes"] = double(text.size());
    state.SetLabel(outcome);
}
BENCHMARK(openConfigFile)->Arg(realFile)->Arg(kb64)->Arg(mb1)->Arg(atLimit)->Arg(overLimitHuge)->Unit(benchmark::kMillisecond);

// The JSON reader alone on 100,000 keys (1 MB), against the library's own
// parser on a quarter of that: its insertion scans every key before it.
void readJsonManyKeys(benchmark::State& state)
{
    const std::string text = "{" + keys(std::size_t(state.range(0))) + "}";
    for (auto _ : state)
        benchmark::DoNotOptimize(readJson(text, JsonReadLimits{text.size()}));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(readJsonManyKeys)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

void libraryParseManyKeys(benchmark::State& state)
{
    const std::string text = "{" + keys(std::size_t(state.range(0))) + "}";
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(libraryParseManyKeys)->Arg(25000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Keeps the last warning, so that a refusal shows the message it logged.
class LastWarning final : public AppLogger {
public:
    std::string text;
    bool enabled(Level level) const override { return level >= Level::warning; }
    void log(Level level, std::string_view message, Text error, Text) override
    {
        if (level >= Level::warning)
            text = std::string(message) + (error ? " | " + std::string(*error) : std::string());
    }
};

// A stored "appTheme" of `bytes`: a known name, an unknown object full of keys, a text to pad.
std::string themeSetting(std::size_t bytes, std::size_t* keyCount)
{
    std::string text = R"({"themeMode":"dark","x":{)";
    const std::string tail = R"(},"p":""})";
    std::size_t count = 0;
    for (;; ++count) {
        const std::string entry = (count ? ",\"" : "\"") + std::to_string(count) + "\":0";
        if (text.size() + entry.size() + tail.size() > bytes)
            break;
        text += entry;
    }
    *keyCount = count;
    text += R"(},"p":")";
    text.append(bytes - text.size() - 2, 'x');
    return text + "\"}";
}

void readThemeSetting(benchmark::State& state)
{
    static LastWarning warnings;
    replaceAppLogger(warnings);
    warnings.text.clear();
    std::size_t keyCount = 0;
    InMemoryPreferenceStore store;
    store.setString("appTheme", themeSetting(std::size_t(state.range(0)), &keyCount));
    AppThemeSettings loaded;
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded = AppThemeSettingsRepository(store).load());
    state.counters["bytes"] = double(state.range(0));
    state.counters["keys"] = double(keyCount);
    state.SetLabel(loaded.themeMode() == ThemeMode::dark ? "read" : "refused: " + warnings.text.substr(0, 150));
}
BENCHMARK(readThemeSetting)
    ->Arg(100)
    ->Arg(settingsEntryLimits.maxBytes)
    ->Arg(64 * 1024)
    ->Arg(1000000)
    ->Arg(KorvaneConfigFileRepository::maxFileBytes)
    ->Arg(100 * 1024 * 1024)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
