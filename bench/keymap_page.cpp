// The keymap page as the user meets it, offscreen: the real page with its key cells, keycaps and
// providers over a loaded preset. Each iteration is one interaction and the paint it causes, timed
// from the input to the end of the paint; median and worst of the run are reported next to the mean.
#include "editor/drawing/keyboard_layout_view.h"
#include "editor/keymap_page/keymap_editor_page.h"
#include "editor/keymap_page/layer_key_cell.h"
#include "loaded_keymap_fixture.h"
#include "model/behavior/behaviors.h"
#include "model/edit/key_position.h"
#include "shell/startup/startup_steps.h"
#include "state/layers_editor.h"
#include "ui/custom_choice_chip.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace korvane {
namespace {

using bench::LoadedContainer;
using bench::settleEvents;

// The page shown in its own window, painted once before the first measurement.
struct ShownPage {
    ShownPage()
        : page(loaded.container)
    {
        page.resize(1300, 860);
        page.show();
        if (!QTest::qWaitForWindowExposed(&page))
            throw std::runtime_error("the page was not exposed");
        settleEvents();
    }

    std::vector<LayerKeyCell*> cells() const
    {
        std::vector<LayerKeyCell*> all;
        for (QWidget* view : page.layerEditor()->keyboard()->keyViews())
            if (auto* cell = qobject_cast<LayerKeyCell*>(view))
                all.push_back(cell);
        return all;
    }

    LoadedContainer loaded;
    KeymapEditorPage page;
};

// Times one interaction per iteration and reports the median and the worst next to the mean;
// `undo`, when given, runs untimed after each one.
template <class Interaction, class Undo>
void timeInteractions(benchmark::State& state, Interaction interaction, Undo undo)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        interaction();
        settleEvents();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000);
        undo();
        settleEvents();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.empty() ? 0 : ms.back();
}

template <class Interaction>
void timeInteractions(benchmark::State& state, Interaction interaction)
{
    timeInteractions(state, interaction, [] {});
}

void BM_KeymapPageLayerSwitch(benchmark::State& state)
{
    ShownPage shown;
    const auto& chips = shown.page.layerEditor()->layerSelector()->chips();
    std::size_t next = 0;
    timeInteractions(state, [&] {
        next = (next + 1) % chips.size();
        QTest::mouseClick(chips[next], Qt::LeftButton);
    });
    state.counters["layers"] = static_cast<double>(chips.size());
}
BENCHMARK(BM_KeymapPageLayerSwitch)->UseManualTime()->Unit(benchmark::kMillisecond);

// An edit as "Apply" makes it, on keys all over the keyboard; each is undone untimed, so the
// edit history never fills up.
void BM_KeymapPageKeyEdit(benchmark::State& state)
{
    ShownPage shown;
    auto& editor = shown.loaded.container.read<LayersEditor>();
    const auto cells = shown.cells();
    const BehaviorPtr variants[] = {CapsWordBehavior::instance(), KeyPressBehavior::of({0x070004, KeyCode::leftShift})};
    std::size_t round = 0;
    timeInteractions(
        state,
        [&] {
            editor.edit(cells[(round * 7) % cells.size()]->keyPosition(), *variants[round % 2]);
            ++round;
        },
        [&] { editor.undo(); });
}
BENCHMARK(BM_KeymapPageKeyEdit)->UseManualTime()->Unit(benchmark::kMillisecond);

// The real pointer, moved from one key to the next across the whole keyboard.
void BM_KeymapPageHover(benchmark::State& state)
{
    ShownPage shown;
    const auto cells = shown.cells();
    std::size_t next = 0;
    timeInteractions(state, [&] {
        LayerKeyCell* cell = cells[next++ % cells.size()];
        QCursor::setPos(cell->mapToGlobal(cell->rect().center()));
    });
    state.counters["keys"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_KeymapPageHover)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane

int main(int argc, char** argv)
{
    korvane::bench::prepareScreenBenchmark();
    QApplication application(argc, argv);
    korvane::registerKeycapFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
