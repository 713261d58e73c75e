// Painting the layer keyboard: the case and every shaded keycap with its label and legend, as one
// frame of the keymap page; and building the real keyboard of key cells afresh, as a model change does.
#include "editor/drawing/keyboard_layout_view.h"
#include "editor/drawing/keyboard_views.h"
#include "editor/drawing/keycap_texts_source.h"
#include "editor/keymap_page/layer_key_cell.h"
#include "loaded_keymap_fixture.h"
#include "model/edit/key_position.h"
#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_content.h"
#include "editor/drawing/shaded_keycap_style.h"
#include "model/behavior/behaviors.h"
#include "model/keys/key_catalogue.h"
#include "model/layout/korvane_layout_ui_config.h"
#include "state/config_view_state.h"
#include "model/profile/keyboard_model.h"
#include "widget_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>
#include <vector>

namespace korvane {
namespace {

// Matches the 6 by 18 matrix of fullMatrix.
constexpr int keyCount = 108;

// Letters with a few layer keys, mod-taps and shifted keys, so labels, legends and markers all show.
std::vector<BehaviorPtr> sampleLayer()
{
    std::vector<BehaviorPtr> layer;
    for (int index = 0; index < keyCount; ++index) {
        // Index mod 26 walks 26 consecutive codes up from the base, the letters of the comment
        // above.
        const std::int64_t letter = 0x070004 + index % 26;
        // Index mod 9 picks the kind: index 12 gives 3, a mod-tap on the base code plus 12; index
        // 15 gives 6, a momentary layer to 15 mod 8 = 7; remainder 8 gives the shifted key,
        // anything else a plain letter.
        switch (index % 9) {
        case 3:
            layer.push_back(ModTapBehavior::of({0x0700E1, 0}, {letter, 0}));
            break;
        case 6:
            layer.push_back(MomentaryLayerBehavior::of(index % 8));
            break;
        case 8:
            layer.push_back(KeyPressBehavior::of({0x07001E, KeyCode::leftShift}));
            break;
        default:
            layer.push_back(KeyPressBehavior::of({letter, 0}));
        }
    }
    return layer;
}

// Every position of the 6 x 18 matrix as a key, one unit each.
KeyboardLayout fullMatrix()
{
    // Matrix size 6 by 18; the rows are appended below.
    KeyboardLayout layout{{6, 18}, {}};
    for (int row = 0; row < 6; ++row) {
        KeyLayoutRow keys;
        for (int col = 0; col < 18; ++col) {
            // Only the position is given, so each key keeps the default size.
            keys.keys.push_back(KeyLayout{{row, col}});
        }
        layout.layout.push_back(keys);
    }
    return layout;
}

std::unique_ptr<KeyboardLayoutView> layerKeyboard(const KeyboardLayout& layout, const std::vector<BehaviorPtr>& layer)
{
    const KorvaneLayoutUiConfig& ui = usLayoutUiConfig();
    KeycapOptions options;
    options.labelBackground = QColor(0, 0, 0, 128);
    // The factory holds layer by reference, so layer must outlive the view; paintFrames declares
    // layer first, so it is destroyed last.
    return std::make_unique<KeyboardLayoutView>(
        layout, QSizeF(ui.size.width, ui.size.height),
        [&layer, options](QWidget* parent, int index, const KeycapShape& shape) {
            // at() throws if the layout has more keys than the layer's 108 behaviours.
            const BehaviorPtr& behavior = layer.at(static_cast<std::size_t>(index));
            return new Keycap(behavior, makeKeycapStyle<ShadedKeycapStyle>(QColor(0x2A, 0x2A, 0x2A), shape, 4.0),
                options, keycapContentOf(*behavior, hidKeyNamesUsMacOs(), nullptr), parent);
        },
        ui.keycapShape, ui.framePainer, ui.padding);
}

void paintFrames(benchmark::State& state, const KeyboardLayout& layout)
{
    const auto layer = sampleLayer();
    auto view = layerKeyboard(layout, layer);
    // Sized once to the view; each frame first clears it, so the previous frame cannot show
    // through.
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        view->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // Reports the key count, so the US layout and the full matrix can be compared per key.
    state.counters["keys"] = static_cast<double>(view->keyViews().size());
}

void BM_PaintUsLayerKeyboard(benchmark::State& state)
{
    // Runs on the shipped US layout, whose key count comes from its configuration.
    paintFrames(state, usLayoutUiConfig().layout);
}
BENCHMARK(BM_PaintUsLayerKeyboard)->Unit(benchmark::kMillisecond);

void BM_Paint108ShadedKeycaps(benchmark::State& state)
{
    // Every one of the 108 behaviours gets a key here.
    paintFrames(state, fullMatrix());
}
BENCHMARK(BM_Paint108ShadedKeycaps)->Unit(benchmark::kMillisecond);

// The layer keyboard of the loaded model with its key cells, their providers and their keycaps,
// built and painted once.
void BM_RebuildUsLayerKeyboard(benchmark::State& state)
{
    // A loaded preset, so each cell reads real bindings through its providers.
    bench::LoadedContainer loaded("KORVANE_US_MACOS.config");
    ProviderContainer& container = loaded.container;
    const KeyboardModel& model = findKeyboardModel(container.read<KorvaneConfigViewState>().value().config.firmware().productCode());
    auto texts = std::make_shared<LoadedConfigKeycapTextsSource>(container);
    std::unique_ptr<KeyboardLayoutView> view(newLayerKeyboardView(model.layoutUiConfig,
        [&container, texts](QWidget* parent, int index, const KeycapShape& shape) -> QWidget* {
            // Every cell is placed on layer 0 at the key index the view passes in.
            return new LayerKeyCell(container, KeyPosition{0, index}, shape, texts, parent);
        }));
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Settling after the rebuild runs the work it posted, so the render paints the finished
        // cells.
        view->rebuild();
        bench::settleEvents();
        image.fill(Qt::transparent);
        view->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["keys"] = static_cast<double>(view->keyViews().size());
}
BENCHMARK(BM_RebuildUsLayerKeyboard)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane

int main(int argc, char** argv)
{
    return korvane::runWidgetBenchmarks(argc, argv);
}
