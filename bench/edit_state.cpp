// Merging a keymap whose every key is edited, and one key edit with its per-key notification.
#include "model/behavior/behavior.h"
#include "model/edit/keymap_merge.h"
#include "state/editor_service.h"
#include "state/korvane_config_notifier.h"
#include "state/layer_key_providers.h"
#include "state/layers_editor.h"
#include "state/provider_container.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace korvane {
namespace {

// 8 layers of 108 keys, 864 keys in all, as every benchmark here walks them.
constexpr int layerCount = 8;
constexpr int keyCount = 108;

LayerMap fullLayers()
{
    // Every key of every layer holds the same raw record, so the loaded keymap is uniform.
    std::vector<LayerMap::Entry> entries;
    for (int layer = 0; layer < layerCount; ++layer)
        entries.emplace_back(layer, std::vector<BehaviorRaw>(keyCount, BehaviorRaw(6, 0, 0x070004, 0)));
    return LayerMap(std::move(entries));
}

void loadInto(ProviderContainer& container)
{
    // The configuration is set first and the editors reset after it, so each benchmark starts from
    // the loaded keymap on a fresh container.
    container.read<KorvaneConfigNotifier>().setFromOperation(KorvaneConfig().withKeymap(Keymap(fullLayers(), {})));
    container.read<EditorService>().resetAllEditors();
}

void BM_MergeKeymapEveryKeyOfEightLayersEdited(benchmark::State& state)
{
    ProviderContainer container;
    loadInto(container);
    auto& editor = container.read<LayersEditor>();
    // All 864 keys are edited before the loop, untimed, so each merge has an edit for every key.
    for (int layer = 0; layer < layerCount; ++layer)
        for (int index = 0; index < keyCount; ++index)
            editor.edit({layer, index}, *Behavior::create(BehaviorType::momentaryLayer, layer, 0));
    auto& service = container.read<EditorService>();
    for (auto _ : state) {
        Keymap keymap = service.mergeKeymap();
        benchmark::DoNotOptimize(keymap);
    }
    // Rate per key: iterations times 864.
    state.SetItemsProcessed(state.iterations() * layerCount * keyCount);
}
BENCHMARK(BM_MergeKeymapEveryKeyOfEightLayersEdited)->Unit(benchmark::kMicrosecond);

// Every key of all layers watched (keycaps and mini map), as on the keymap page.
struct WatchedKeyboard {
    ProviderContainer container;
    std::vector<std::shared_ptr<LayerKeyBehavior>> behaviors;
    std::vector<std::shared_ptr<LayerKeyIsEdited>> marks;
    // Counts changed signals from both kinds of watcher together.
    long notifications = 0;

    // Each of the 864 positions gets two watchers, so 1728 connections; the lambdas capture this,
    // so they bump this object's counter.
    WatchedKeyboard()
    {
        loadInto(container);
        for (int layer = 0; layer < layerCount; ++layer)
            for (int index = 0; index < keyCount; ++index) {
                behaviors.push_back(container.watch<LayerKeyBehavior>(KeyPosition{layer, index}));
                marks.push_back(container.watch<LayerKeyIsEdited>(KeyPosition{layer, index}));
                QObject::connect(behaviors.back().get(), &Notifier::changed, [this] { ++notifications; });
                QObject::connect(marks.back().get(), &Notifier::changed, [this] { ++notifications; });
            }
    }
};

void BM_OneKeyEditWithNotification(benchmark::State& state)
{
    WatchedKeyboard keyboard;
    auto& editor = keyboard.container.read<LayersEditor>();
    const BehaviorPtr a = Behavior::create(BehaviorType::momentaryLayer, 1, 0);
    const BehaviorPtr b = Behavior::create(BehaviorType::momentaryLayer, 2, 0);
    long edits = 0;
    for (auto _ : state) {
        // Discarding one step before the limit, with timing paused, keeps the history from ever
        // filling.
        if (editor.state().history().size() >= LayersEditState::historyLimit - 1) {
            state.PauseTiming();
            editor.discard();
            state.ResumeTiming();
        }
        // Position is (edits mod 8, edits mod 108): edit 9 goes to layer 1, key 9, edit 108 to
        // layer 4, key 0; odd edits apply a and even ones b.
        editor.edit({static_cast<int>(edits % layerCount), static_cast<int>(edits % keyCount)}, edits % 2 ? *a : *b);
        ++edits;
    }
    // The paused discards still emit signals, so their notifications are included in this average.
    state.counters["notifications per edit"] = static_cast<double>(keyboard.notifications) / static_cast<double>(edits);
}
BENCHMARK(BM_OneKeyEditWithNotification)->Unit(benchmark::kMicrosecond);

void BM_OneKeyEditAndUndoWithNotification(benchmark::State& state)
{
    WatchedKeyboard keyboard;
    auto& editor = keyboard.container.read<LayersEditor>();
    const BehaviorPtr a = Behavior::create(BehaviorType::momentaryLayer, 1, 0);
    for (auto _ : state) {
        // The same key is edited and undone each time, so the history never grows.
        editor.edit({3, 50}, *a);
        editor.undo();
    }
    // Average per edit and undo pair, not per single call.
    state.counters["notifications per pair"] = static_cast<double>(keyboard.notifications) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneKeyEditAndUndoWithNotification)->Unit(benchmark::kMicrosecond);

// Discard after every key of all layers was edited: every key cell hears once.
void BM_DiscardEveryKeyEditedWithNotification(benchmark::State& state)
{
    WatchedKeyboard keyboard;
    auto& editor = keyboard.container.read<LayersEditor>();
    const BehaviorPtr a = Behavior::create(BehaviorType::momentaryLayer, 1, 0);
    for (auto _ : state) {
        // The 864 edits run untimed, and the counter is zeroed so that only the discard's
        // notifications are counted.
        state.PauseTiming();
        for (int layer = 0; layer < layerCount; ++layer)
            for (int index = 0; index < keyCount; ++index)
                editor.edit({layer, index}, *a);
        keyboard.notifications = 0;
        state.ResumeTiming();
        editor.discard();
    }
    // The counter is reset each iteration, so this is the last discard's count.
    state.counters["notifications"] = static_cast<double>(keyboard.notifications);
}
BENCHMARK(BM_DiscardEveryKeyEditedWithNotification)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvane

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
