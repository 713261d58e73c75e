// The key picker on the real keymap page, shown offscreen: one search keystroke (filtering every
// picker entry, restyling every picker key and painting what changed), and opening the page with
// the picker, as each visit of the page does.
#include "editor/key_picker/key_picker_panel.h"
#include "editor/key_picker/key_picker_search_box.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "loaded_keymap_fixture.h"
#include "state/provider_container.h"
#include "widget_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace korvane {
namespace {

using bench::LoadedContainer;

// Everything the keystroke left for the event loop: layout and the repaint of what changed.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The first frame of a new page paints all of it.
void settleFirstFrame(QWidget& window)
{
    settle();
    window.repaint();
}

// The UI thread's own CPU time: on a busy build machine the wall time also counts waiting for a core.
double threadCpuMillis()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void reportSpread(benchmark::State& state, std::vector<double> millis, std::vector<double> cpuMillis)
{
    std::sort(millis.begin(), millis.end());
    std::sort(cpuMillis.begin(), cpuMillis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["worst_ms"] = millis.back();
    state.counters["cpu_median_ms"] = cpuMillis[cpuMillis.size() / 2];
    state.counters["cpu_worst_ms"] = cpuMillis.back();
    state.counters["budget_ms"] = 16;
}

void BM_PickerSearchKeystroke(benchmark::State& state)
{
    LoadedContainer env;
    KeymapEditorPage page(env.container);
    page.resize(1300, 890);
    page.show();
    settleFirstFrame(page);
    KeyPickerSearchBox* box = page.layerEditor()->picker()->searchBox();
    box->setFocus();
    // Typing "vol" and taking it back again: each step filters and restyles every picker key.
    const std::vector<int> keys{Qt::Key_V, Qt::Key_O, Qt::Key_L, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
    std::vector<double> millis;
    std::vector<double> cpuMillis;
    std::size_t step = 0;
    for (auto _ : state) {
        const int key = keys[step++ % keys.size()];
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMillis();
        const QString text = key == Qt::Key_Backspace ? QString() : QString(QChar('a' + (key - Qt::Key_A)));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &release);
        settle();
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        millis.push_back(elapsed);
        cpuMillis.push_back(threadCpuMillis() - cpuStart);
        state.SetIterationTime(elapsed / 1000);
    }
    reportSpread(state, std::move(millis), std::move(cpuMillis));
}
BENCHMARK(BM_PickerSearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_OpenKeymapPageWithPicker(benchmark::State& state)
{
    LoadedContainer env;
    QWidget host;
    host.resize(1300, 890);
    host.show();
    std::vector<double> millis;
    std::vector<double> cpuMillis;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMillis();
        auto* page = new KeymapEditorPage(env.container, &host);
        page->resize(host.size());
        page->show();
        settleFirstFrame(host);
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        millis.push_back(elapsed);
        cpuMillis.push_back(threadCpuMillis() - cpuStart);
        state.SetIterationTime(elapsed / 1000);
        state.PauseTiming();
        delete page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    reportSpread(state, std::move(millis), std::move(cpuMillis));
}
BENCHMARK(BM_OpenKeymapPageWithPicker)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace korvane

int main(int argc, char** argv)
{
    return korvane::runWidgetBenchmarks(argc, argv);
}
