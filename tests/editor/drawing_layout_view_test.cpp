/*
 * Tests how keyboard layouts become pixel positions and widgets: placeLayoutKeys turns a layout
 * and keycap template into per-key rectangles and shapes, snapToPixels rounds them, and
 * KeyboardLayoutView calls a builder for each placement, parents the results to its key area and
 * paints an optional frame behind them. Key indices count 18 per row, so index row × 18 + column
 * names a matrix position, and placementOf looks keys up by that index. The last tests check the
 * ready-made layer and picker views built from the model's drawing values.
 */
#include "drawing_fixtures.h"

#include "editor/drawing/keyboard_layout_placement.h"
#include "editor/drawing/keyboard_layout_view.h"
#include "model/layout/keyboard_layouts.h"
#include "model/layout/korvane_layout_ui_config.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace drawingtest;

// With this template a key is 45 pixels wide but keys advance by a pitch of 46 in these tests.
const KeycapShape layerTemplate{{45, 45}, 1, 1, 1.0, std::nullopt};
const LayoutInsets padding10 = LayoutInsets::all(10);

// Searches by matrix index, since placements skip positions no key uses; a missing key throws so
// the test fails instead of reading past the end.
const LayoutKeyPlacement& placementOf(const std::vector<LayoutKeyPlacement>& placements, int index)
{
    const auto found = std::find_if(placements.begin(), placements.end(), [&](const auto& p) { return p.index == index; });
    if (found == placements.end()) {
        throw std::out_of_range("no key " + std::to_string(index));
    }
    return *found;
}

TEST(LayoutPlacement, LayerKeyboardWorkedValues)
{
    const auto keys = placeLayoutKeys(usKeyboardLayout(), layerTemplate, padding10);
    // Padding puts key 0 at (10, 10); row 1 then starts at 10 + 46 + 0.5 × 46 = 79.
    EXPECT_EQ(placementOf(keys, 0).rect, QRectF(10, 10, 45, 45));
    // Column 1 of row 0 follows a one-unit gap: two pitches of 46.
    EXPECT_EQ(placementOf(keys, 1).rect.left(), 10 + 2 * 46);
    // Row 1 starts after row 0 and its half-unit gap.
    EXPECT_EQ(placementOf(keys, 18).rect.top(), 79);
    EXPECT_EQ(placementOf(keys, 18 + 1).rect.left() - placementOf(keys, 18).rect.left(), 46);
}

TEST(LayoutPlacement, WideKeyAdvancesByPitchesNotPixels)
{
    // US row 1: column 15 is two units wide, column 16 follows after a quarter-unit gap.
    const auto keys = placeLayoutKeys(usKeyboardLayout(), layerTemplate, padding10);
    const QRectF back = placementOf(keys, 18 + 15).rect;
    // The two-unit key is 2 × 45 = 90 pixels wide, yet its neighbour is placed two pitches of 46
    // on, plus the quarter-unit gap.
    EXPECT_EQ(back.width(), 90);
    EXPECT_EQ(placementOf(keys, 18 + 16).rect.left(), back.left() + 2 * 46 + 0.25 * 46);
    EXPECT_EQ(placementOf(keys, 18 + 15).shape, (KeycapShape{{45, 45}, 2, 1, 0.1, std::nullopt}));
}

TEST(LayoutPlacement, ArrowKeysDropAQuarterPitchWithoutMovingRows)
{
    const auto keys = placeLayoutKeys(usKeyboardLayout(), layerTemplate, padding10);
    const double row4Top = placementOf(keys, 4 * 18).rect.top();
    // Index 87 drops by a quarter pitch, 11.5 pixels, but row 5 still starts exactly one pitch
    // below row 4.
    EXPECT_EQ(placementOf(keys, 4 * 18 + 15).rect.top(), row4Top + 0.25 * 46);
    EXPECT_EQ(placementOf(keys, 5 * 18).rect.top(), row4Top + 46);
    EXPECT_EQ(placementOf(keys, 5 * 18 + 14).rect.top(), row4Top + 46 + 0.25 * 46);
}

TEST(LayoutPlacement, IsoEnterOverlapsTheRowBelow)
{
    const auto keys = placeLayoutKeys(jisKeyboardLayout(), layerTemplate, padding10);
    const LayoutKeyPlacement& enter = placementOf(keys, 3 * 18 + 16);
    // The ISO enter spans two rows (90 high) and 1.5 units (67.5 wide), starting at row 2's top
    // and carrying a polygon outline.
    EXPECT_EQ(enter.rect.height(), 90);
    EXPECT_EQ(enter.rect.width(), 67.5);
    ASSERT_TRUE(enter.shape.polygon.has_value());
    EXPECT_EQ(enter.rect.top(), placementOf(keys, 2 * 18).rect.top());
    EXPECT_EQ(placementOf(keys, 3 * 18).rect.top(), enter.rect.top() + 46);
}

TEST(LayoutPlacement, RowOffsetIsNeverRead)
{
    // The row's 3.0 does not move its keys: they sit at 10 and 10 + 46 = 56.
    KeyboardLayout shifted{{1, 2}, {KeyLayoutRow{{KeyLayout{{0, 0}}, KeyLayout{{0, 1}}}, 3.0, 0.0}}};
    const auto keys = placeLayoutKeys(shifted, layerTemplate, padding10);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].rect.left(), 10);
    EXPECT_EQ(keys[1].rect.left(), 56);
}

TEST(LayoutPlacement, SnappingKeepsTheGapBetweenNeighbours)
{
    // A 1.25-unit key at a fractional position and its right-hand neighbour one pixel later.
    const QRectF a(57.5, 10, 56.25, 45);
    // a ends at 113.75 and b starts at 114.75, both fractional.
    const QRectF b(a.right() + 1, 10, 45, 45);
    const QRect sa = snapToPixels(a);
    const QRect sb = snapToPixels(b);
    // After rounding, the one-pixel gap between the two survives exactly, and a's width changes by
    // at most a pixel.
    EXPECT_EQ(sb.left() - (sa.right() + 1), 1);
    EXPECT_NEAR(sa.width(), a.width(), 1);
    EXPECT_EQ(snapToPixels(QRectF(10, 10, 45, 45)), QRect(10, 10, 45, 45));
}

// Records what each builder call received, to compare with the placements afterwards.
struct BuiltKey {
    int index;
    KeycapShape shape;
    QWidget* parent;
};

TEST(KeyboardLayoutView, CallsTheBuilderOncePerKeyInPlacementOrder)
{
    std::vector<BuiltKey> calls;
    const auto& ui = jisLayoutUiConfig();
    KeyboardLayoutView view(
        ui.layout, QSizeF(826, 330),
        [&](QWidget* parent, int index, const KeycapShape& shape) {
            calls.push_back({index, shape, parent});
            return new QWidget(parent);
        },
        ui.keycapShape, ui.framePainer, ui.padding);
    EXPECT_EQ(view.size(), QSize(826, 330));
    const auto expected = placeLayoutKeys(ui.layout, ui.keycapShape, ui.padding);
    ASSERT_EQ(calls.size(), expected.size());
    // The JIS layout places 86 keys, and the builder is called once for each, in placement order.
    EXPECT_EQ(calls.size(), 86u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].index, expected[i].index) << i;
        EXPECT_EQ(calls[i].shape, expected[i].shape) << i;
        EXPECT_EQ(calls[i].parent, view.keyArea());
    }
    // The enter key, 14th of row 2, reports the index of its matrix position in row 3.
    EXPECT_EQ(calls[13 + 16 + 13].index, 70);

    QWidget* enter = view.keyView(70);
    ASSERT_NE(enter, nullptr);
    // The built widget sits at the snapped placement once its position is taken back out of the
    // key area.
    EXPECT_EQ(enter->geometry().translated(view.keyArea()->pos()), snapToPixels(placementOf(expected, 70).rect));
    EXPECT_EQ(view.keyView(5), nullptr); // matrix positions no key names are not drawn

    // Rebuilding calls the builder again for every key, and the key area's children show the old
    // widgets are gone.
    view.rebuild();
    EXPECT_EQ(calls.size(), 2 * expected.size());
    EXPECT_EQ(view.keyViews().size(), expected.size());
    EXPECT_EQ(view.keyArea()->children().size(), expected.size());
}

// A widget that paints its whole area in one colour, so sampled pixels show which key covers them.
QWidget* solid(QWidget* parent, QColor colour, QSize size)
{
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->resize(size);
    return widget;
}

TEST(KeyboardLayoutView, KeysAreClippedAtTheKeyAreaAndLaterKeysPaintOver)
{
    // Every key view is far larger than its cap; the last one placed covers the others.
    const KeyboardLayout twoKeys{{1, 2}, {KeyLayoutRow{{KeyLayout{{0, 0}}, KeyLayout{{0, 1}}}, 0.0, 0.0}}};
    int built = 0;
    KeyboardLayoutView view(
        twoKeys, QSizeF(200, 100),
        [&](QWidget* parent, int, const KeycapShape&) {
            QWidget* key = solid(parent, built++ == 0 ? Qt::red : Qt::blue, QSize(45, 45));
            // The minimum size forces each key far beyond its cap, so only the key area's clip
            // bounds it.
            key->setMinimumSize(1000, 1000);
            return key;
        },
        layerTemplate, std::nullopt, padding10);
    const QImage image = renderToImage(view);
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(70, 20), QColor(Qt::blue));
    // The blue key, built last, covers the red one's spill down to the key area's bottom right.
    EXPECT_EQ(image.pixelColor(150, 80), QColor(Qt::blue));
    // The padding stays clear.
    EXPECT_EQ(image.pixelColor(195, 95).alpha(), 0);
    // With padding 10 the key area is 10..190 by 10..90, so both the far corner and the near
    // corner stay transparent.
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);
}

TEST(KeyboardLayoutView, FramePaintsBehindTheKeysFromTheBoxCorner)
{
    const auto& ui = usLayoutUiConfig();
    // A null builder builds no keys, leaving only the frame to paint.
    KeyboardLayoutView bare(ui.layout, QSizeF(826, 330), nullptr, ui.keycapShape, ui.framePainer, ui.padding);
    EXPECT_TRUE(bare.keyViews().empty());
    const QImage frameOnly = renderToImage(bare);
    // The stroke on the box's left edge sits in the padding: the frame is not offset by it.
    EXPECT_LE(colourDistance(frameOnly.pixelColor(2, 160), QColor(Qt::black)), 40);
    // The frame's fill colour, used below to spot the frame showing between keys.
    EXPECT_EQ(frameOnly.pixelColor(30, 30), QColor(0x46, 0x42, 0x42));

    KeyboardLayoutView withKeys(
        ui.layout, QSizeF(826, 330),
        [](QWidget* parent, int, const KeycapShape&) { return solid(parent, Qt::green, QSize(45, 45)); },
        ui.keycapShape, ui.framePainer, ui.padding);
    const QImage image = renderToImage(withKeys);
    // Esc covers 10..55, so 30 is on the key and 57 falls in the gap where the frame shows.
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(57, 30), QColor(0x46, 0x42, 0x42)); // the gap after Esc
}

TEST(KeyboardLayoutView, WithoutFrameTheBoxStaysEmpty)
{
    // No frame and empty insets: the view keeps its size but paints nothing, so its centre stays
    // transparent.
    KeyboardLayoutView view(ansiPickerLayout(), QSizeF(930, 270), nullptr, KeycapShape{{40, 40}, 1, 1, 0.1}, std::nullopt,
        LayoutInsets{});
    EXPECT_EQ(view.size(), QSize(930, 270));
    const QImage image = renderToImage(view);
    EXPECT_EQ(image.pixelColor(465, 135).alpha(), 0);
}

} // namespace
} // namespace korvane

#include "editor/drawing/keyboard_views.h"

namespace korvane {
namespace {

TEST(KeyboardViews, LayerKeyboardTakesTheModelsDrawingValues)
{
    std::vector<KeycapShape> shapes;
    std::unique_ptr<KeyboardLayoutView> view(newLayerKeyboardView(usLayoutUiConfig(), [&](QWidget* parent, int, const KeycapShape& shape) {
        shapes.push_back(shape);
        return new QWidget(parent);
    }));
    EXPECT_EQ(view->size(), QSize(826, 330));
    // The key area is the box less 10 pixels of padding on each side: 826 - 20 = 806 and 330 - 20
    // = 310.
    EXPECT_EQ(view->keyArea()->geometry(), QRect(10, 10, 806, 310));
    // The US layout builds 84 keys, two fewer than the JIS layout's 86.
    ASSERT_EQ(shapes.size(), 84u);
    EXPECT_EQ(shapes.front().unitSize, (LayoutSize{45, 45}));
    // The case is painted: the frame's fill shows between the keys.
    EXPECT_EQ(renderToImage(*view).pixelColor(57, 30), QColor(0x46, 0x42, 0x42));
}

TEST(KeyboardViews, PickerKeyboardHasNoCaseAndNoPadding)
{
    std::vector<int> indices;
    std::unique_ptr<KeyboardLayoutView> view(newPickerKeyboardView(isoJisPickerLayout(), [&](QWidget* parent, int index, const KeycapShape&) {
        indices.push_back(index);
        return new QWidget(parent);
    }));
    EXPECT_EQ(view->size(), QSize(930, 270));
    // Without padding the key area fills the whole 930 by 270 view.
    EXPECT_EQ(view->keyArea()->geometry(), QRect(0, 0, 930, 270));
    EXPECT_EQ(indices.size(), 109u);
    // Row 1 of the picker starts after row 0 and half a pitch of 40.1.
    const auto keys = placeLayoutKeys(isoJisPickerLayout(), pickerKeycapTemplate(), {});
    // With no padding row 1 starts at 1.5 × 40.1 = 60.15.
    EXPECT_NEAR(placementOf(keys, 22).rect.top(), 1.5 * 40.1, 1e-9);
    EXPECT_EQ(renderToImage(*view).pixelColor(465, 260).alpha(), 0);
}

} // namespace
} // namespace korvane
