// The macro editor on a full macro: each interaction a user makes on a 32-step macro, measured with
// the events it causes (layout, repaint, deletions) on the real view in an offscreen window.
// Each must stay well inside one 16 ms frame.
#include "editor/macro_editor/macro_binding_item.h"
#include "editor/macro_editor/macro_editor_view.h"
#include "model/behavior/key_behaviors.h"
#include "state/editor_selections.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"
#include "support/loaded_preset.h"
#include "widget_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEnterEvent>

#include <memory>
#include <vector>

namespace korvane {
namespace {

// Every benchmark below keeps its macro at this many steps at the start of each timed step, so all
// of them measure the same length.
constexpr int fullMacro = 32;

// Returns `count` key presses on consecutive usages from `first`, wrapping after 26, with left
// shift on every third. For example, letters(4, 0x070004) gives 0x070004 shifted, 0x070005,
// 0x070006 and 0x070007 shifted.
std::vector<BehaviorPtr> letters(int count, std::int64_t first)
{
    std::vector<BehaviorPtr> presses;
    for (int i = 0; i < count; ++i)
        presses.push_back(KeyPressBehavior::of(KeyCode(first + i % 26, i % 3 == 0 ? KeyCode::leftShift : 0)));
    return presses;
}

// The US preset loaded, macros 0 and 1 full, and the editor shown in a window.
class MacroEditorBench {
public:
    // An in-memory preference store keeps stored settings out of the runs. Settling at the end
    // keeps the view's first layout and paint out of every benchmark's first iteration.
    MacroEditorBench()
        : container(ProviderOverrides().value<PreferenceStore>(std::make_shared<InMemoryPreferenceStore>()))
    {
        testsupport::loadPreset(container);
        macros().addBindings(0, letters(fullMacro, 0x070004));
        macros().addBindings(1, letters(fullMacro, 0x070010));
        window.resize(900, 800);
        // The window is the view's parent, so the view is deleted with the window.
        view = new MacroEditorView(container, &window);
        view->resize(window.size());
        window.show();
        settle();
    }

    MacrosEditor& macros() { return container.read<MacrosEditor>(); }

    // Unlike the two passes of settleEvents, this runs one pass of events and then the deferred
    // deletions they queued.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ProviderContainer container;
    QWidget window;
    MacroEditorView* view = nullptr;
};

void BM_MacroAddKeyToThirtyOneSteps(benchmark::State& state)
{
    MacroEditorBench bench;
    // The macro starts at 31 steps, so each timed add brings it to 32. The untimed removal then
    // brings it back to 31.
    bench.macros().removeBinding(0, fullMacro - 1);
    bench.settle();
    for (auto _ : state) {
        bench.macros().addKeyPress(0);
        bench.settle();
        state.PauseTiming();
        bench.macros().removeBinding(0, fullMacro - 1);
        bench.settle();
        state.ResumeTiming();
    }
    // This reports how many items the view holds after the runs.
    state.counters["steps"] = static_cast<double>(bench.view->items().size());
}
BENCHMARK(BM_MacroAddKeyToThirtyOneSteps)->Unit(benchmark::kMillisecond);

void BM_MacroEditMiddleStepOfThirtyTwo(benchmark::State& state)
{
    MacroEditorBench bench;
    const BehaviorPtr keys[] = {KeyPressBehavior::of(KeyCode(0x070028, 0)), KeyPressBehavior::of(KeyCode(0x07002B, 0))};
    int turn = 0;
    for (auto _ : state) {
        // Step 16 alternates between two keys, so from the second edit on each write differs from
        // the step's current key.
        bench.macros().editBinding(0, fullMacro / 2, *keys[turn++ % 2]);
        bench.settle();
    }
}
BENCHMARK(BM_MacroEditMiddleStepOfThirtyTwo)->Unit(benchmark::kMillisecond);

// The worst removal: every later step moves up one place.
void BM_MacroRemoveFirstStepOfThirtyTwo(benchmark::State& state)
{
    MacroEditorBench bench;
    for (auto _ : state) {
        bench.macros().removeBinding(0, 0);
        bench.settle();
        state.PauseTiming();
        // The untimed re-add restores 32 steps for the next removal.
        bench.macros().addBindings(0, letters(1, 0x070004));
        bench.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MacroRemoveFirstStepOfThirtyTwo)->Unit(benchmark::kMillisecond);

void BM_MacroHoverAcrossThirtyTwoSteps(benchmark::State& state)
{
    MacroEditorBench bench;
    const auto& items = bench.view->items();
    std::size_t next = 0;
    for (auto _ : state) {
        MacroBindingItem* item = items[next++ % items.size()];
        // Each enter is followed by a leave, so every item is unhovered when its turn comes again.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(item, &enter);
        bench.settle();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(item, &leave);
        bench.settle();
    }
}
BENCHMARK(BM_MacroHoverAcrossThirtyTwoSteps)->Unit(benchmark::kMillisecond);

void BM_MacroSwitchBetweenFullMacros(benchmark::State& state)
{
    MacroEditorBench bench;
    auto macro = bench.container.watch<CurrentMacroIndex>();
    int turn = 0;
    for (auto _ : state) {
        // The index alternates 1, 0, 1. After the first set, each set changes the selection.
        macro->set(++turn % 2);
        bench.settle();
    }
}
BENCHMARK(BM_MacroSwitchBetweenFullMacros)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane

int main(int argc, char** argv)
{
    return korvane::runWidgetBenchmarks(argc, argv);
}
