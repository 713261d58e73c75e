/*
 * Checks the small keyboard map that marks one key. Each test builds the map from a layout config
 * and a KeyPosition, then reads back its KeyboardLayoutView, the KeycapBox styles or a rendered
 * image. Pixel checks find a key by placing the layout with the mini keycap shape and no padding,
 * then shifting by MiniKeyboardMap::inset. Only the index of the KeyPosition picks the highlighted
 * key; the layer plays no part. When no colour is given, the highlight follows UiTheme, and
 * ThemeRestorer puts the theme back after the test.
 */
#include "drawing_fixtures.h"

#include "editor/drawing/keyboard_layout_placement.h"
#include "editor/drawing/keyboard_layout_view.h"
#include "editor/drawing/keycap_box.h"
#include "editor/drawing/mini_keyboard_map.h"
#include "model/edit/key_position.h"
#include "model/layout/korvane_layout_ui_config.h"
#include "ui/ui_theme.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace drawingtest;

const QColor accent(0x00, 0x78, 0xD4);

// Sizes the map to its size hint before rendering, so two renders compared with each other cover
// the same area.
QImage render(MiniKeyboardMap& map)
{
    map.resize(map.sizeHint());
    return renderToImage(map);
}

// Returns the centre of the key with this index in map coordinates. Placement uses the mini shape
// with empty padding, which matches the map's unpadded key area, and the inset then moves the
// point inside the map. Throws std::out_of_range if the layout has no key with that index.
QPoint centreOf(const KorvaneLayoutUiConfig& ui, int index)
{
    for (const auto& key : placeLayoutKeys(ui.layout, ui.miniKeycapShape, {})) {
        if (key.index == index) {
            return key.rect.center().toPoint() + QPoint(MiniKeyboardMap::inset, MiniKeyboardMap::inset);
        }
    }
    throw std::out_of_range("no key");
}

TEST(MiniKeyboardMap, UsesTheModelsMiniDrawingValues)
{
    const auto& ui = jisLayoutUiConfig();
    MiniKeyboardMap map(ui, KeyPosition{0, 70}, accent);
    KeyboardLayoutView* view = map.layoutView();
    // 180 by 70 are the JIS config's mini drawing values, used as they are.
    EXPECT_EQ(view->size(), QSize(180, 70));
    EXPECT_EQ(view->keyViews().size(), ui.layout.keyCount());
    EXPECT_EQ(view->keyArea()->geometry(), QRect(0, 0, 180, 70)); // no padding
    // Key 70 is the highlighted key, so its style must carry the accent, radius 2, a thin black
    // border and no shading.
    auto* enter = dynamic_cast<KeycapBox*>(view->keyView(70));
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->style().colour(), accent);
    EXPECT_EQ(enter->style().radius(), 2);
    EXPECT_EQ(enter->style().border(), (KeycapBorder{Qt::black, 0.5}));
    EXPECT_FALSE(enter->style().shaded());
    EXPECT_EQ(enter->size(), QSize(15, 20));
    // Keys ignore the mouse, so clicks pass through to whatever holds the map.
    EXPECT_TRUE(enter->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(dynamic_cast<KeycapBox*>(view->keyView(0))->style().colour(), QColor(Qt::white));
}

TEST(MiniKeyboardMap, HighlightsByIndexWhateverTheLayer)
{
    // Layers 0 and 7 with the same index must render identical images.
    MiniKeyboardMap first(usLayoutUiConfig(), KeyPosition{0, 40}, accent);
    MiniKeyboardMap last(usLayoutUiConfig(), KeyPosition{7, 40}, accent);
    const QImage image = render(first);
    EXPECT_EQ(image, render(last));
    // A tolerance of 1 allows for rounding in the rendered colour.
    EXPECT_LE(colourDistance(image.pixelColor(centreOf(usLayoutUiConfig(), 40)), accent), 1);
    EXPECT_LE(colourDistance(image.pixelColor(centreOf(usLayoutUiConfig(), 41)), Qt::white), 1);
}

TEST(MiniKeyboardMap, FollowsTheAccentColour)
{
    MiniKeyboardMap map(usLayoutUiConfig(), KeyPosition{1, 0}, accent);
    // The new colour replaces the constructor's accent. Key 0 is the one highlighted because the
    // position's index is 0.
    map.setAccentColour(QColor(0xE8, 0x11, 0x23));
    EXPECT_LE(colourDistance(render(map).pixelColor(centreOf(usLayoutUiConfig(), 0)), QColor(0xE8, 0x11, 0x23)), 1);
}

TEST(MiniKeyboardMap, IndexWithoutAKeyHighlightsNothing)
{
    // Matrix position 5 exists in the keymap but has no key in the US drawing.
    MiniKeyboardMap map(usLayoutUiConfig(), KeyPosition{0, 5}, accent);
    // Every key view is expected to be a KeycapBox, and none of them may take the accent.
    for (QWidget* key : map.layoutView()->keyViews()) {
        EXPECT_EQ(dynamic_cast<KeycapBox*>(key)->style().colour(), QColor(Qt::white));
    }
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// Puts the theme back as it was, whatever the test did.
struct ThemeRestorer {
    // Members are initialised in declaration order, so theme is bound before the other fields read
    // their values from it.
    UiTheme& theme = UiTheme::current();
    bool dark = theme.dark();
    QColor accent = theme.accent();
    QColor light = theme.accentLight();
    QColor dark2 = theme.accentDark();
    // The destructor also runs when an ASSERT leaves the test early, so the theme is put back in
    // every case.
    ~ThemeRestorer() { theme.set(dark, accent, light, dark2); }
};

TEST(MiniKeyboardMap, WithoutAColourFollowsTheThemeAccent)
{
    ThemeRestorer restore;
    // No colour is passed, so the highlight takes the theme accent.
    MiniKeyboardMap map(usLayoutUiConfig(), KeyPosition{0, 40});
    auto* key = dynamic_cast<KeycapBox*>(map.layoutView()->keyView(40));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->style().colour(), UiTheme::current().accent());

    const QColor next(0x10, 0x7C, 0x10);
    UiTheme::current().set(true, next, next.lighter(), next.darker());
    // The key is fetched again rather than reused, so the check holds whether the map restyles its
    // key views or replaces them. No call on the map is made between the theme change and the
    // check.
    key = dynamic_cast<KeycapBox*>(map.layoutView()->keyView(40));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->style().colour(), next);
}

} // namespace
} // namespace korvane
