// The whole layer keyboard and the mini map as the screens show them. With KORVANE_DRAWING_PNG_DIR
// set, the images are also written there for a look.
#include "drawing_fixtures.h"

#include "editor/drawing/keyboard_layout_placement.h"
#include "editor/drawing/keyboard_layout_view.h"
#include "editor/drawing/keycap_box.h"
#include "editor/drawing/keycap_face.h"
#include "editor/drawing/keycap_texts_source.h"
#include "editor/drawing/mini_keyboard_map.h"
#include "model/profile/korvane_product_profile.h"
#include "model/layout/korvane_layout_ui_config.h"
#include "model/edit/key_position.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>

namespace korvane {
namespace {

using namespace drawingtest;

// Saves the image only when KORVANE_DRAWING_PNG_DIR is set and non-empty, joining the name to that
// directory. A failed save is ignored.
void keepImage(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("KORVANE_DRAWING_PNG_DIR");
    if (!dir.isEmpty()) {
        image.save(QDir(dir).filePath(name));
    }
}

// The application embeds the keycap font; here it is taken from the installed package when present,
// so the kept images show what the application shows. The checks do not depend on it.
void loadKeycapFontIfInstalled()
{
    // The static lambda runs once per process, so the font is registered at most once however many
    // tests call this. A missing file or a failed registration leaves the default font in use.
    static const bool loaded = [] {
        const QString file = QString::fromStdString(testsupport::sourceDir())
            + "/third_party/node_modules/@fontsource/barlow/files/barlow-latin-400-normal.woff2";
        return QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0;
    }();
    (void)loaded;
}

// Builds the full-size layer keyboard the way the screen does, turning each key index into a layer
// keycap for the behavior at that index. The lambda holds layer by reference, so the vector must
// outlive the calls to the factory. at() throws for an index past the end of the layer. The caller
// owns the returned view.
KeyboardLayoutView* layerKeyboard(const KorvaneLayoutUiConfig& ui, const std::vector<BehaviorPtr>& layer)
{
    return new KeyboardLayoutView(
        ui.layout, QSizeF(ui.size.width, ui.size.height),
        [&layer](QWidget* parent, int index, const KeycapShape& shape) {
            return layerKeycap(parent, layer.at(static_cast<std::size_t>(index)), shape);
        },
        ui.keycapShape, ui.framePainer, ui.padding);
}

// Caches placements made with the full keycap shape and padding. The config is matched by address,
// so any config other than the JIS one gets the US placements.
const std::vector<LayoutKeyPlacement>& placements(const KorvaneLayoutUiConfig& ui)
{
    static const auto us = placeLayoutKeys(usLayoutUiConfig().layout, usLayoutUiConfig().keycapShape, usLayoutUiConfig().padding);
    static const auto jis = placeLayoutKeys(jisLayoutUiConfig().layout, jisLayoutUiConfig().keycapShape, jisLayoutUiConfig().padding);
    return &ui == &jisLayoutUiConfig() ? jis : us;
}

TEST(RenderedLayerKeyboard, UsPresetShowsCaseKeysAndLegends)
{
    loadKeycapFontIfInstalled();
    const auto layer = presetLayer("KORVANE_US_MACOS.config", 0);
    std::unique_ptr<KeyboardLayoutView> view(layerKeyboard(usLayoutUiConfig(), layer));
    // 826 by 330 is the US config's full drawing size.
    ASSERT_EQ(view->size(), QSize(826, 330));
    ASSERT_EQ(view->keyViews().size(), usLayoutUiConfig().layout.keyCount());
    const QImage image = renderToImage(*view);
    keepImage(image, "layer_keyboard_us.png");

    // Case colour between two keys of the left unit, nothing in the gap between the units.
    const auto placements = placeLayoutKeys(usLayoutUiConfig().layout, usLayoutUiConfig().keycapShape,
        usLayoutUiConfig().padding);
    const QRectF first = placements[0].rect;
    // The pixel just right of the first key, at its vertical centre, must be within 2 of the case
    // colour. (343, 100) must be transparent, and so must the top-left corner.
    EXPECT_LE(colourDistance(image.pixelColor(qRound(first.right() + 0.5), qRound(first.center().y())), QColor(0x46, 0x42, 0x42)), 2);
    EXPECT_EQ(image.pixelColor(343, 100).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    // Every cap is drawn: its rim below the legend is neither the case colour nor empty.
    for (const auto& key : placements) {
        // Each key is probed 3 px above its bottom edge, at its horizontal centre. Full alpha and
        // a distance above 10 from the case colour show that a cap was painted there.
        const QColor rim = image.pixelColor(qRound(key.rect.center().x()), qRound(key.rect.bottom() - 3));
        EXPECT_EQ(rim.alpha(), 255) << key.index;
        EXPECT_GT(colourDistance(rim, QColor(0x46, 0x42, 0x42)), 10) << key.index;
    }
}

TEST(RenderedLayerKeyboard, JisPresetDrawsTheIsoEnterAcrossTwoRows)
{
    loadKeycapFontIfInstalled();
    const auto layer = presetLayer("KORVANE_JIS_MACOS.config", 0);
    const auto& ui = jisLayoutUiConfig();
    std::unique_ptr<KeyboardLayoutView> view(layerKeyboard(ui, layer));
    const QImage image = renderToImage(*view);
    keepImage(image, "layer_keyboard_jis.png");

    // With the enter cap in white, its notch at the lower left shows something else.
    KeyboardLayoutView marked(
        ui.layout, QSizeF(ui.size.width, ui.size.height),
        [&layer](QWidget* parent, int index, const KeycapShape& shape) -> QWidget* {
            if (index != 70) {
                return layerKeycap(parent, layer.at(static_cast<std::size_t>(index)), shape);
            }
            // Key 70 becomes a plain white box of the same shape, so its outline can be traced by
            // colour.
            return new KeycapBox(makeKeycapStyle<KeycapStyle>(Qt::white, shape, 4.0), nullptr, parent);
        },
        ui.keycapShape, ui.framePainer, ui.padding);
    const QImage markedImage = renderToImage(marked);
    keepImage(markedImage, "layer_keyboard_jis_enter_marked.png");
    // Snapping the placement to whole pixels lines the probe points up with the rendered cap.
    const QRectF rect = snapToPixels(
        std::find_if(placements(ui).begin(), placements(ui).end(), [](const auto& p) { return p.index == 70; })->rect);
    // The upper left, 20 px down, and the lower right, 70 px down, are white cap. The lower left,
    // 70 px down, is not, which shows the notch cut out of the key's rect.
    EXPECT_EQ(markedImage.pixelColor(qRound(rect.left() + 4), qRound(rect.top() + 20)), QColor(Qt::white));
    EXPECT_EQ(markedImage.pixelColor(qRound(rect.right() - 4), qRound(rect.top() + 70)), QColor(Qt::white));
    EXPECT_NE(markedImage.pixelColor(qRound(rect.left() + 4), qRound(rect.top() + 70)), QColor(Qt::white));
}

TEST(RenderedKeycaps, LayerAndPickerCapsSideBySide)
{
    loadKeycapFontIfInstalled();
    // 45 by 45 caps sit in 50 px columns: shaded layer caps in the top row and flat picker caps in
    // the bottom row.
    const KeycapShape square{{45, 45}, 1, 1, 0.1, std::nullopt};
    // Five behaviors, one per column: mod-tap, layer-tap, momentary layer 9 and two key presses.
    const std::vector<BehaviorPtr> behaviors{Behavior::create(BehaviorType::modTap, 0x0700E1, 0x070004),
        Behavior::create(BehaviorType::layerTap, 1, 0x070028), Behavior::create(BehaviorType::momentaryLayer, 9, 0),
        Behavior::create(BehaviorType::keyPress, 0x0207001E, 0), Behavior::create(BehaviorType::keyPress, 0x07001E, 0)};
    QWidget strip;
    strip.resize(static_cast<int>(behaviors.size()) * 50, 100);
    FixedKeycapTextsSource texts(hidKeyNamesUsMacOs(), &usProductProfile().spec());
    for (std::size_t i = 0; i < behaviors.size(); ++i) {
        const KeycapContent content = texts.contentOf(*behaviors[i]);
        auto* shaded = new Keycap(behaviors[i], makeKeycapStyle<ShadedKeycapStyle>(QColor(0x2A, 0x2A, 0x2A), square, 4.0),
            layerKeyOptions(), content, &strip);
        shaded->move(static_cast<int>(i) * 50, 0);
        KeycapOptions picker;
        picker.labelSize = 11;
        picker.legendSize = 11;
        picker.hideModifierMarker = true;
        auto* flat = new Keycap(behaviors[i],
            makeKeycapStyle<KeycapStyle>(QColor(0x09, 0x09, 0x09), square, 4.0, KeycapBorder{Qt::white, 0.2}), picker,
            content, &strip);
        flat->move(static_cast<int>(i) * 50, 50);
    }
    const QImage image = renderToImage(strip);
    // Only the kept image is scaled, by 3, for viewing; the checks use the unscaled image.
    keepImage(image.scaled(image.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation), "keycaps_x3.png");
    // mo(9) has no layer 9 on this model: the yellow warning sits in the middle of both caps.
    const QRectF icon = keycapWarningRect(QSizeF(45, 45), 14);
    // The third behavior's column starts at x 100. The probe sits 30% across and 80% down the
    // warning rect of a 45 px cap, in the top row.
    const QPoint body(100 + qRound(icon.left() + icon.width() * 0.3), qRound(icon.top() + icon.height() * 0.8));
    EXPECT_LE(colourDistance(image.pixelColor(body), QColor::fromRgba(keycapWarningColour)), 40);
}

TEST(RenderedMiniMap, HighlightsTheEditedKeyOnly)
{
    const QColor accent(0xF7, 0x63, 0x0C);
    MiniKeyboardMap map(usLayoutUiConfig(), KeyPosition{3, 40}, accent);
    map.resize(map.sizeHint());
    // The size hint is the 180 by 70 drawing plus a margin of 16 in each dimension.
    EXPECT_EQ(map.size(), QSize(180 + 16, 70 + 16));
    const QImage image = renderToImage(map);
    keepImage(image, "mini_map_us.png");
    keepImage(image.scaled(image.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation), "mini_map_us_x4.png");
    // Every key is checked: only index 40 takes the accent, even though the position is on layer
    // 3.
    for (const auto& key : placeLayoutKeys(usLayoutUiConfig().layout, usLayoutUiConfig().miniKeycapShape, {})) {
        const QPoint centre = key.rect.center().toPoint() + QPoint(MiniKeyboardMap::inset, MiniKeyboardMap::inset);
        const QColor expected = key.index == 40 ? accent : QColor(Qt::white);
        EXPECT_LE(colourDistance(image.pixelColor(centre), expected), 1) << key.index;
    }
}

} // namespace
} // namespace korvane
