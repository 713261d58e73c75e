// Page changes on the real shell (root application, navigation shell, every page, providers and
// the simulated keyboard), offscreen: how long the UI thread is held by a tap on a pane item, in
// the tap's turn and in the turn that paints the next frame, and the longest UI-thread blocks during a load from the keyboard (1 ms
// answer delay) and at its end, which leads to the keymap page: a first load of a fresh shell and
// a load of the same model again. Each against the 16 ms budget of one frame.
#include "editor/keymap_page/keymap_editor_page.h"
#include "keyboard/files/file_dialogs.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "keyboard/version/package_info.h"
#include "model/profile/keyboard_model.h"
#include "shell/load_page/online_status_keyboard_source.h"
#include "shell/root/root_app.h"
#include "shell/router/app_router.h"
#include "shell/settings/system_accent_color.h"
#include "shell/update/release_fetcher.h"
#include "shell/update/update_check_repository.h"
#include "shell/window/window_manager.h"
#include "simulator.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"
#include "ui/custom_choice_chip.h"
#include "ui/frame_hold.h"
#include "widget_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace korvane {
namespace {

constexpr double budgetMs = 16;

// The update check never reaches the network here.
class SilentFetcher final : public ReleaseFetcher {
public:
    Cancel get(const QUrl&, std::chrono::milliseconds, Answered, Failed) override
    {
        return [] {};
    }
};

class NoDialogs final : public FileDialogs {
public:
    QFuture<std::optional<QString>> chooseSaveLocation(const FileTypeGroup&, const QString&) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    QFuture<std::optional<QString>> chooseFileToOpen(const FileTypeGroup&) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
};

ProviderOverrides shellOverrides()
{
    ProviderOverrides overrides;
    overrides.value<PackageInfo>(std::make_shared<PackageInfo>(PackageInfo::fromApplication()));
    overrides.value<PreferenceStore>(std::make_shared<InMemoryPreferenceStore>());
    overrides.value<SystemAccentColor>(std::make_shared<SystemAccentColor>());
    overrides.value<WindowManager>(std::make_shared<WindowManager>());
    overrides.value<FileDialogs>(std::make_shared<NoDialogs>());
    overrides.value<UpdateCheckRepository>(
        std::make_shared<UpdateCheckRepository>("https://docs.korvane.example/latest.json", std::make_shared<SilentFetcher>()));
    overrides.factory<KeyboardStatusSource>([](ProviderContainer& c) { return new OnlineStatusKeyboardSource(c); });
    return overrides;
}

// The shell as the application shows it, in a window of the application's size.
struct Shell {
    Shell()
        : container(shellOverrides())
        , root(new RootApp(container))
    {
        root->resize(1300, 890);
        root->show();
        // The window's first frame comes with its exposure; measured from there on, no later block
        // holds it.
        if (!QTest::qWaitForWindowExposed(root))
            std::fputs("the shell's window was not exposed\n", stderr);
        frame();
    }

    AppRouter& router() { return container.read<AppRouter>(); }

    // Until the window paints again after a change that held its frames.
    void waitForHeldFrames()
    {
        if (!QTest::qWaitFor([&] { return !holdsFrames(root->window()); }, 5000))
            std::fputs("the window's frames stayed held\n", stderr);
    }

    // What stands between a change and the user seeing it: posted layout and polish work, the
    // old page's deletion and one synchronous paint of the window.
    void frame()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        root->repaint();
    }

    // The blocks of one run of the event loop, in ms (each less the timer's own 1 ms).
    struct Blocks {
        double longest = 0;
        // The block that holds the configuration's change.
        double change = 0;
        // The longest before that block (the load itself) and from it on (the load's end).
        double beforeChange = 0;
        double fromChange = 0;
    };

    // Runs the event loop until `done` holds (or 10 s) and then `settleMs` more; measures the gaps
    // between two runs of a 1 ms timer: the UI-thread blocks meanwhile.
    Blocks blocksUntil(const std::function<bool()>& done, int settleMs = 50)
    {
        QEventLoop loop;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        QElapsedTimer clock;
        clock.start();
        qint64 last = clock.nsecsElapsed();
        qint64 doneAt = -1;
        qint64 changedAt = -1;
        Blocks blocks;
        QObject::connect(&container.read<KorvaneConfigViewState>(), &Notifier::changed, &loop, [&] {
            if (changedAt < 0)
                changedAt = clock.nsecsElapsed();
        });
        QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double ms = std::max(0.0, static_cast<double>(now - last) / 1e6 - 1.0);
            blocks.longest = std::max(blocks.longest, ms);
            if (changedAt < 0 || changedAt >= now)
                blocks.beforeChange = std::max(blocks.beforeChange, ms);
            else
                blocks.fromChange = std::max(blocks.fromChange, ms);
            // The gap that holds the change: what the load's end costs, from before the change.
            if (changedAt >= last && changedAt < now)
                blocks.change = ms;
            last = now;
            if (doneAt < 0 && done())
                doneAt = now;
            if ((doneAt >= 0 && now - doneAt > settleMs * 1000000LL) || now > 10000000000LL)
                loop.quit();
        });
        probe.start(1);
        loop.exec();
        return blocks;
    }

    double longestBlockMsUntil(const std::function<bool()>& done, int settleMs = 50)
    {
        return blocksUntil(done, settleMs).longest;
    }

    void loadFromKeyboard()
    {
        auto& operations = container.read<AppAsyncOperationController>();
        bool finished = false;
        operations.loadConfigAll().then(root, [&finished] { finished = true; });
        longestBlockMsUntil([&] { return finished; }, 0);
    }

    ~Shell() { delete root; }

    ProviderContainer container;
    RootApp* root;
};

void prepareKeyboard()
{
    static const bool prepared = [] {
        keyboardModelList().fill();
        keyboard_sim::Simulator::instance().reset({keyboard_sim::Model::us});
        // A real keyboard takes about 1 ms for an answer.
        keyboard_sim::Simulator::instance().setAnswerDelay(std::chrono::microseconds(1000));
        return true;
    }();
    (void)prepared;
}

Shell& shell()
{
    static Shell* instance = [] {
        prepareKeyboard();
        return new Shell;
    }();
    return *instance;
}

void reportSamples(benchmark::State& state, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["worst_ms"] = samples.back();
    state.counters["budget_ms"] = budgetMs;
    state.counters["median_per_budget"] = samples[samples.size() / 2] / budgetMs;
}

// Times one step as the iteration's time and keeps it, in milliseconds, as a sample.
template <class Step>
void timeStep(benchmark::State& state, std::vector<double>& samples, Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    samples.push_back(ms);
}

struct Change {
    const char* from;
    const char* to;
};

const Change changes[] = {
    {"/", "/edit/keymap"},
    {"/edit/keymap", "/edit/device_config"},
    {"/edit/device_config", "/settings"},
    {"/settings", "/"},
    {"/edit/keymap", "/"},
    {"/", "/settings"},
    {"/settings", "/edit/keymap"},
    {"/edit/keymap", "/tools/keyboard_event_test"},
};

// The shared shell with the keyboard's configuration loaded once.
Shell& loadedShell()
{
    Shell& s = shell();
    static bool loaded = false;
    if (!loaded) {
        s.router().go("/");
        s.loadFromKeyboard();
        loaded = true;
    }
    return s;
}

// A tap on a pane item with a configuration loaded: go to the page and paint the next frame.
// A page change shows the page in the tap's turn and paints it in a turn after that one: each
// turn is timed, and the longer of the two is the change's block.
void BM_PageChange(benchmark::State& state)
{
    Shell& s = loadedShell();
    const Change change = changes[state.range(0)];
    state.SetLabel(std::string(change.from) + " -> " + change.to);
    std::vector<double> samples;
    std::vector<double> shows;
    std::vector<double> paints;
    const auto elapsedMs = [](const auto& step) {
        QElapsedTimer clock;
        clock.start();
        step();
        return static_cast<double>(clock.nsecsElapsed()) / 1e6;
    };
    for (auto _ : state) {
        s.router().go(change.from);
        s.frame();
        s.waitForHeldFrames();
        shows.push_back(elapsedMs([&] {
            s.router().go(change.to);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }));
        s.waitForHeldFrames();
        paints.push_back(elapsedMs([&] { s.root->repaint(); }));
        samples.push_back(std::max(shows.back(), paints.back()));
        state.SetIterationTime(samples.back() / 1000);
    }
    reportSamples(state, samples);
    std::sort(shows.begin(), shows.end());
    std::sort(paints.begin(), paints.end());
    state.counters["show_median_ms"] = shows[shows.size() / 2];
    state.counters["paint_median_ms"] = paints[paints.size() / 2];
}

// The reference: one frame of the same window without a change (layout and a full paint).
void BM_FrameWithoutChange(benchmark::State& state)
{
    Shell& s = shell();
    s.router().go("/edit/keymap");
    s.frame();
    std::vector<double> samples;
    for (auto _ : state)
        timeStep(state, samples, [&] { s.frame(); });
    reportSamples(state, samples);
}

// Counts the widgets painted and the pixels they painted, below the watched root.
class PaintCounter : public QObject {
public:
    int widgets = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++widgets;
            const QRect rect = static_cast<QPaintEvent*>(event)->rect();
            pixels += static_cast<double>(rect.width()) * rect.height();
        }
        return false;
    }
};

// A click on a layer chip in the whole window, as the user makes it: the press, the release and
// the paint of what they marked for painting (not a repaint of the whole window).
void BM_LayerSwitchInWindow(benchmark::State& state)
{
    Shell& s = loadedShell();
    s.router().go("/edit/keymap");
    s.frame();
    const auto& chips = s.root->findChild<LayerIndexSelectView*>()->chips();
    PaintCounter painted;
    for (QWidget* widget : s.root->findChildren<QWidget*>())
        widget->installEventFilter(&painted);
    std::vector<double> samples;
    std::size_t next = 0;
    for (auto _ : state) {
        next = next == 0 ? 1 : 0;
        timeStep(state, samples, [&] {
            QTest::mouseClick(chips[next], Qt::LeftButton);
            QCoreApplication::sendPostedEvents();
        });
    }
    for (QWidget* widget : s.root->findChildren<QWidget*>())
        widget->removeEventFilter(&painted);
    reportSamples(state, samples);
    state.counters["painted_widgets"] = benchmark::Counter(painted.widgets, benchmark::Counter::kAvgIterations);
    state.counters["painted_px"] = benchmark::Counter(painted.pixels, benchmark::Counter::kAvgIterations);
}

void reportLoadBlocks(benchmark::State& state, const std::vector<Shell::Blocks>& runs)
{
    auto counter = [&](const char* name, double Shell::Blocks::*field) {
        std::vector<double> samples;
        for (const Shell::Blocks& run : runs)
            samples.push_back(run.*field);
        std::sort(samples.begin(), samples.end());
        state.counters[std::string(name) + "_median_ms"] = samples[samples.size() / 2];
        state.counters[std::string(name) + "_worst_ms"] = samples.back();
    };
    std::vector<double> longest;
    for (const Shell::Blocks& run : runs)
        longest.push_back(run.longest);
    reportSamples(state, longest);
    counter("end", &Shell::Blocks::change);
    counter("load", &Shell::Blocks::beforeChange);
    counter("load_end", &Shell::Blocks::fromChange);
}

// A load from the keyboard as the load page's button starts it, until the keymap page stands and
// has settled: the longest UI-thread block, and apart: during the load (load_*), the block that
// holds the configuration's change (end_*) and the longest from there on (load_end_*).
Shell::Blocks loadAndShowKeymap(Shell& s)
{
    auto& operations = s.container.read<AppAsyncOperationController>();
    bool finished = false;
    operations.loadConfigAll().then(s.root, [&finished] { finished = true; });
    return s.blocksUntil([&] { return finished && s.router().location() == "/edit/keymap"; }, 50);
}

// A load of the same model again, with the keymap page built and its key cells standing.
void BM_PageChangeAfterLoad(benchmark::State& state)
{
    Shell& s = shell();
    // "Again": the first load of the process is the first load's figure.
    s.router().go("/");
    s.frame();
    loadAndShowKeymap(s);
    std::vector<Shell::Blocks> runs;
    for (auto _ : state) {
        s.router().go("/");
        s.frame();
        QElapsedTimer clock;
        clock.start();
        runs.push_back(loadAndShowKeymap(s));
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    reportLoadBlocks(state, runs);
}

// The first load of a freshly started shell: the user sees the load page for a while (idle_* is
// the longest block then, after the first frame), then loads; its end builds the key cells.
void BM_FirstLoad(benchmark::State& state)
{
    prepareKeyboard();
    std::vector<Shell::Blocks> runs;
    std::vector<double> idle;
    for (auto _ : state) {
        Shell fresh;
        fresh.router().go("/");
        fresh.frame();
        idle.push_back(fresh.longestBlockMsUntil([] { return true; }, 1500));
        QElapsedTimer clock;
        clock.start();
        runs.push_back(loadAndShowKeymap(fresh));
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    reportLoadBlocks(state, runs);
    std::sort(idle.begin(), idle.end());
    state.counters["idle_median_ms"] = idle[idle.size() / 2];
    state.counters["idle_worst_ms"] = idle.back();
}

} // namespace
} // namespace korvane

BENCHMARK(korvane::BM_PageChange)->DenseRange(0, 7)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(korvane::BM_LayerSwitchInWindow)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(korvane::BM_FrameWithoutChange)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(korvane::BM_PageChangeAfterLoad)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(korvane::BM_FirstLoad)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return korvane::runWidgetBenchmarks(argc, argv);
}
