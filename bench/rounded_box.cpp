// The rounded box of the settings and device cards, the chips and the dialog panels: one paint of
// a card of the settings page's width, fill and outline, into a translucent window's pixels; and
// the key-action dialog's card on the dimmed window.
#include "ui/rounded_box.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

void BM_CardPaint(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage window(size + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    window.fill(QColor(0xf3, 0xf3, 0xf3));
    for (auto _ : state) {
        QPainter painter(&window);
        korvane::paintRoundedBox(painter, QRect(QPoint(2, 2), size), 4, QColor(255, 255, 255, 0xb3), QColor(0, 0, 0, 0x0f));
    }
}
BENCHMARK(BM_CardPaint)->Args({1000, 70})->Args({38, 28})->Unit(benchmark::kMicrosecond);

void BM_DialogCardPaint(benchmark::State& state)
{
    QImage window(QSize(1300, 890), QImage::Format_ARGB32_Premultiplied);
    window.fill(QColor(0x20, 0x20, 0x20));
    for (auto _ : state) {
        QPainter painter(&window);
        korvane::paintRoundedBox(painter, QRect(350, 32, 600, 826), 8, QColor(0xf9, 0xf9, 0xf9), QColor(0, 0, 0, 0x17));
    }
}
BENCHMARK(BM_DialogCardPaint)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
