/*
 * Tests the keycap background styles: the face and rim shade amounts taken from a colour, the
 * shadeColour lightness shift, how flat and shaded styles paint a 45 by 45 cap, and the background
 * cache. Painted results are sampled pixel by pixel and compared with colourDistance tolerances,
 * because anti-aliased edges and gradients are not exact. The cache tests check that backgroundKey
 * separates every property that changes the picture, and that keycapBackground returns the same
 * pixels as painting directly.
 */
#include "drawing_fixtures.h"

#include "editor/drawing/keycap_style.h"
#include "editor/drawing/shaded_keycap_style.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace drawingtest;

// A one-by-one key at 45 pixels per unit with no polygon, so its outline is a plain rounded
// rectangle.
const KeycapShape square45{{45, 45}, 1, 1, 0.1, std::nullopt};

struct ShadeCase {
    const char* name;
    QColor colour;
    double face;
    double rim;
};

class KeycapShadeAmountsOf : public ::testing::TestWithParam<ShadeCase> { };

TEST_P(KeycapShadeAmountsOf, ClampsTheLuminance)
{
    const ShadeCase& c = GetParam();
    const KeycapShadeAmounts amounts = keycapShadeAmounts(c.colour);
    EXPECT_NEAR(amounts.face, c.face, 1e-6);
    EXPECT_NEAR(amounts.rim, c.rim, 1e-6);
}

// In these rows the face amount never exceeds 0.1 and the rim amount stays between 0.1 and 0.3;
// 42.0 / 255 is the grey's own channel 0x2A, so its rim amount equals its lightness.
INSTANTIATE_TEST_SUITE_P(Colours, KeycapShadeAmountsOf,
    ::testing::Values(ShadeCase{"layerKeyGrey", QColor(0x2A, 0x2A, 0x2A), 0.1, 42.0 / 255},
        ShadeCase{"black", QColor(0, 0, 0), 0.0, 0.1},
        ShadeCase{"white", QColor(255, 255, 255), 0.1, 0.3},
        ShadeCase{"darkBlueBelowTenth", QColor(0, 0, 255), 0.07, 0.1},
        ShadeCase{"pureGreenWeighsMost", QColor(0, 255, 0), 0.1, 0.3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShadeColour, LowersLightnessKeepsHueAndAlpha)
{
    // The grey's lightness of 42/255, about 0.165, drops by 0.1 to about 0.065, and equal red and
    // blue show it gains no tint.
    const QColor face = shadeColour(QColor(0x2A, 0x2A, 0x2A), 0.1);
    EXPECT_NEAR(face.lightnessF(), 42.0 / 255 - 0.1, 0.003);
    EXPECT_EQ(face.red(), face.blue());

    const QColor red = shadeColour(QColor(255, 0, 0), 0.2);
    EXPECT_EQ(red.hslHue(), 0);
    EXPECT_NEAR(red.lightnessF(), 0.3, 0.003);

    EXPECT_EQ(shadeColour(QColor(0x2A, 0x2A, 0x2A, 128), 0.1).alpha(), 128);
    // Amounts past the range saturate: white shaded by 2.0 becomes black, and a shade of -2.0
    // becomes white.
    EXPECT_EQ(shadeColour(QColor(255, 255, 255), 2.0), QColor(0, 0, 0));
    EXPECT_EQ(shadeColour(QColor(10, 10, 10), -2.0), QColor(255, 255, 255));
}

TEST(ShadedKeycapStyle, FaceAndRimShadesOfTheLayerKeyGrey)
{
    const ShadedKeycapStyle style(QColor(0x2A, 0x2A, 0x2A), square45, 4);
    // With the grey row's amounts, the rim drops by the full 42/255 and reaches black, while the
    // face drops by 0.1: 42 - 25.5 = 16.5, about 16 per channel.
    EXPECT_EQ(style.rimShade(), QColor(0, 0, 0));
    EXPECT_LE(colourDistance(style.faceShade(), QColor(16, 16, 16)), 1);
    EXPECT_TRUE(style.shaded());
}

// The copy loses the shading but keeps shape, radius and border; its pixel size still follows from
// 1 by 1 units at 45 pixels.
TEST(KeycapStyle, CopyWithColourIsAlwaysFlat)
{
    const ShadedKeycapStyle shaded(QColor(0x2A, 0x2A, 0x2A), square45, 4, KeycapBorder{Qt::white, 0.2});
    const KeycapStyle copy = shaded.copyWithColour(Qt::red);
    EXPECT_FALSE(copy.shaded());
    EXPECT_EQ(copy.colour(), QColor(Qt::red));
    EXPECT_EQ(copy.shape(), square45);
    EXPECT_EQ(copy.radius(), 4);
    EXPECT_EQ(copy.border(), (KeycapBorder{Qt::white, 0.2}));
    EXPECT_EQ(copy.pixelSize(), QSizeF(45, 45));
}

// Paints only the background; the corner checks expect pixels outside the rounded outline to keep
// zero alpha.
QImage paintStyle(const KeycapStyle& style)
{
    return paintToImage(QSize(45, 45), [&](QPainter& p) { style.paintBackground(p, QSizeF(45, 45)); });
}

TEST(KeycapStyle, FlatCapFillsTheOutlineAndDrawsTheBorderInside)
{
    const QImage image = paintStyle(KeycapStyle(Qt::white, square45, 4, KeycapBorder{Qt::black, 2}));
    EXPECT_EQ(image.pixelColor(22, 22), QColor(Qt::white));
    // A border 2 wide drawn inside the outline covers rows 0 and 1 at the top edge, leaves row 3
    // to the fill, and the radius 4 corner stays clear.
    EXPECT_LE(colourDistance(image.pixelColor(22, 0), QColor(Qt::black)), 2);
    EXPECT_LE(colourDistance(image.pixelColor(22, 1), QColor(Qt::black)), 2);
    EXPECT_EQ(image.pixelColor(22, 3), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

TEST(KeycapStyle, FlatCapWithoutBorderIsItsColourUpToTheEdge)
{
    const QImage image = paintStyle(KeycapStyle(QColor(0x09, 0x09, 0x09), square45, 4));
    EXPECT_EQ(image.pixelColor(22, 0), QColor(0x09, 0x09, 0x09));
    EXPECT_EQ(image.pixelColor(44, 22), QColor(0x09, 0x09, 0x09));
}

TEST(ShadedKeycapStyle, FaceRunsFromFaceShadeToColourOverARimToRimShade)
{
    const ShadedKeycapStyle style(QColor(0x2A, 0x2A, 0x2A), square45, 4);
    const QImage image = paintStyle(style);
    // Face spans 3.375..41.625 after scaling to 0.85 about the centre.
    EXPECT_LE(colourDistance(image.pixelColor(4, 22), style.faceShade()), 3);
    // Across the face the colour runs from the face shade at its left edge to the style's own
    // colour at its right edge.
    EXPECT_LE(colourDistance(image.pixelColor(39, 22), style.colour()), 3);
    // Rim: the colour at the top-left, the rim shade at the bottom-right.
    EXPECT_LE(colourDistance(image.pixelColor(2, 2), style.colour()), 4);
    EXPECT_LE(colourDistance(image.pixelColor(43, 43), style.rimShade()), 4);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

} // namespace
} // namespace korvane

#include "editor/drawing/keycap_box.h"

namespace korvane {
namespace {

TEST(KeycapBackgroundCache, LooksThatPaintAlikeShareAKeyOthersDoNot)
{
    const KeycapShape enter{{45, 45}, 1.5, 2, 0.1, LayoutPolygon{{0, 0}, {1.5, 0}, {1.5, 2}, {0.25, 2}, {0.25, 1}, {0, 1}}};
    const KeycapShape enterBox{{45, 45}, 1.5, 2, 0.1, std::nullopt};
    const QSizeF box(45, 45);
    const KeycapStyle grey(QColor(0x2A, 0x2A, 0x2A), square45, 4);
    // Two separately built styles with equal properties give equal keys, so equal looks share one
    // cached picture.
    EXPECT_EQ(grey.backgroundKey(box), KeycapStyle(QColor(0x2A, 0x2A, 0x2A), square45, 4).backgroundKey(box));
    const std::vector<QString> others{
        KeycapStyle(QColor(0x2A, 0x2A, 0x2A, 128), square45, 4).backgroundKey(box),
        ShadedKeycapStyle(QColor(0x2A, 0x2A, 0x2A), square45, 4).backgroundKey(box),
        KeycapStyle(QColor(0x2A, 0x2A, 0x2A), square45, 2).backgroundKey(box),
        KeycapStyle(QColor(0x2A, 0x2A, 0x2A), square45, 4, KeycapBorder{Qt::white, 0.2}).backgroundKey(box),
        grey.backgroundKey(QSizeF(46, 45)),
    };
    for (const QString& other : others) {
        EXPECT_NE(grey.backgroundKey(box), other) << other.toStdString();
    }
    // The same 1.5 by 2 unit box drawn with a polygon outline must not reuse the rectangle's
    // picture.
    EXPECT_NE(KeycapStyle(Qt::white, enter, 4).backgroundKey(QSizeF(68, 90)),
        KeycapStyle(Qt::white, enterBox, 4).backgroundKey(QSizeF(68, 90)));
}

TEST(KeycapBackgroundCache, CachedPictureIsWhatTheStylePaints)
{
    const ShadedKeycapStyle style(QColor(0x3A, 0x20, 0x20), square45, 4, KeycapBorder{Qt::white, 1});
    const QImage direct = paintStyle(style);
    // Fetched twice so the second picture can come from the cache; both must match direct painting
    // exactly.
    const QImage first = paintToImage(QSize(45, 45), [&](QPainter& p) { p.drawPixmap(0, 0, keycapBackground(style, QSize(45, 45), 1)); });
    const QImage again = paintToImage(QSize(45, 45), [&](QPainter& p) { p.drawPixmap(0, 0, keycapBackground(style, QSize(45, 45), 1)); });
    EXPECT_EQ(first, direct);
    EXPECT_EQ(again, direct);
}

} // namespace
} // namespace korvane
