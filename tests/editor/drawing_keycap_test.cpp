/*
 * Tests the Keycap widget and the text geometry behind its face: sizes taken from the shape, the
 * tooltip option, the warning icon, modifier marker and label background, then label and warning
 * placement and the line breaking of legends and labels. Every cap comes from the keycap helper
 * with the same flat 0x09 grey style and radius 4, and contentWith starts from legend "A" and a
 * tooltip before applying each test's change. Rendered caps are sampled inside the rectangles the
 * geometry functions return, so painting and geometry are checked against each other.
 */
#include "drawing_fixtures.h"

#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_box.h"
#include "editor/drawing/keycap_face.h"
#include "editor/drawing/keycap_text_layout.h"
#include "model/behavior/behaviors.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace drawingtest;

// One unit at 45 pixels, no polygon: every cap here is 45 by 45.
const KeycapShape square45{{45, 45}, 1, 1, 0.1, std::nullopt};
const QColor capColour(0x09, 0x09, 0x09);

// Applies the change after the defaults, so a test only states what differs from a legend "A" cap.
KeycapContent contentWith(std::function<void(KeycapContent&)> change)
{
    KeycapContent content;
    content.legend = "A";
    content.tooltip = "Keyboard a and A";
    change(content);
    return content;
}

std::unique_ptr<Keycap> keycap(KeycapContent content, KeycapOptions options = {})
{
    return std::make_unique<Keycap>(KeyPressBehavior::of({0x070004, 0}),
        makeKeycapStyle<KeycapStyle>(capColour, square45, 4.0), options, std::move(content));
}

// Bounds are inclusive, as QRect's right and bottom are; returns at the first match and is false
// on an empty area.
bool anyPixelNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (colourDistance(image.pixelColor(x, y), colour) <= tolerance) {
                return true;
            }
        }
    }
    return false;
}

TEST(Keycap, HasThePixelSizeOfItsShape)
{
    auto cap = keycap(contentWith([](auto&) {}));
    EXPECT_EQ(cap->size(), QSize(45, 45));
    // A 360 by 35 unit shows the cap, its box and its face all take the shape's pixel size rather
    // than a square.
    const KeycapShape wide{{360, 35}, 1, 1, 0.1, std::nullopt};
    Keycap wideCap(KeyPressBehavior::of({0, 0}), makeKeycapStyle<KeycapStyle>(capColour, wide, 4.0), {}, KeycapContent{});
    EXPECT_EQ(wideCap.size(), QSize(360, 35));
    EXPECT_EQ(wideCap.box()->size(), QSize(360, 35));
    EXPECT_EQ(wideCap.face()->size(), QSize(360, 35));
}

TEST(Keycap, TooltipOnlyWhenAsked)
{
    KeycapOptions shown;
    KeycapOptions hidden;
    // With showTooltip false the cap's toolTip stays empty even though the content carries one.
    hidden.showTooltip = false;
    EXPECT_EQ(keycap(contentWith([](auto&) {}), shown)->toolTip(), "Keyboard a and A");
    EXPECT_TRUE(keycap(contentWith([](auto&) {}), hidden)->toolTip().isEmpty());

    auto cap = keycap(contentWith([](auto&) {}), shown);
    // setContent replaces the tooltip of a cap already built.
    cap->setContent(contentWith([](KeycapContent& c) { c.tooltip = "Another"; }));
    EXPECT_EQ(cap->toolTip(), "Another");
}

TEST(Keycap, WarningReplacesTheLegendInYellowAndKeepsTheLabel)
{
    auto warned = keycap(contentWith([](KeycapContent& c) {
        c.hasWarning = true;
        c.showLabel = true;
        c.label = "lt(9)";
    }));
    const QImage image = renderToImage(*warned);
    const QRectF icon = keycapWarningRect(QSizeF(45, 45), 14);
    // The icon's lower body, beside the exclamation mark.
    const QPoint body(qRound(icon.left() + icon.width() * 0.3), qRound(icon.top() + icon.height() * 0.8));
    EXPECT_LE(colourDistance(image.pixelColor(body), QColor::fromRgba(keycapWarningColour)), 40);
    const QRect label = keycapLabelRect("lt(9)", keycapLabelFont(12), QSizeF(45, 45)).toAlignedRect();
    // White ink inside the label's box shows the label is still drawn alongside the warning.
    EXPECT_TRUE(anyPixelNear(image, label, Qt::white, 60));

    auto plain = keycap(contentWith([](auto&) {}));
    const QImage plainImage = renderToImage(*plain);
    // A cap with no warning must have no warning-coloured pixel anywhere in the icon's box.
    EXPECT_FALSE(anyPixelNear(plainImage, icon.toAlignedRect(), QColor::fromRgba(keycapWarningColour), 40));
}

TEST(Keycap, ModifierMarkerBottomLeftUnlessHidden)
{
    const QRect marker = keycapMarkerRect(QSizeF(45, 45)).toAlignedRect();
    // The marker is an 8 by 8 square 4 pixels from the left edge and 4 above the bottom edge: 33 +
    // 8 = 41 = 45 - 4.
    EXPECT_EQ(marker, QRect(4, 33, 8, 8));
    const auto withMods = contentWith([](KeycapContent& c) {
        c.hasModifier = true;
        c.legend.clear();
    });
    // The legend is cleared so the only white near the marker can be the marker itself.
    EXPECT_TRUE(anyPixelNear(renderToImage(*keycap(withMods)), marker, Qt::white, 60));

    KeycapOptions picker;
    // The option hides the marker both in the face's own state and in the pixels.
    picker.hideModifierMarker = true;
    auto hidden = keycap(withMods, picker);
    EXPECT_FALSE(hidden->face()->showsMarker());
    EXPECT_FALSE(anyPixelNear(renderToImage(*hidden), marker, Qt::white, 60));
}

TEST(Keycap, LabelBackgroundSitsBehindTheLabel)
{
    auto content = contentWith([](KeycapContent& c) {
        c.showLabel = true;
        c.label = "mo(1)";
        c.legend.clear();
    });
    KeycapOptions withBackground;
    withBackground.labelBackground = QColor(255, 0, 0);
    const QImage image = renderToImage(*keycap(content, withBackground));
    const QRect label = keycapLabelRect("mo(1)", keycapLabelFont(12), QSizeF(45, 45)).toAlignedRect();
    // The red background fills the label's box only when labelBackground is set.
    EXPECT_TRUE(anyPixelNear(image, label, QColor(255, 0, 0), 10));
    EXPECT_FALSE(anyPixelNear(renderToImage(*keycap(content)), label, QColor(255, 0, 0), 10));
    // Nothing of it outside the label's box.
    EXPECT_FALSE(anyPixelNear(image, QRect(label.right() + 2, 20, 10, 10), QColor(255, 0, 0), 10));
}

TEST(Keycap, KeyPressShowsNoLabel)
{
    auto content = contentWith([](KeycapContent& c) {
        c.legend.clear();
        c.label = "kp";
        // With showLabel false neither the red background nor white label text appears in the
        // top-left corner where labels sit.
        c.showLabel = false;
    });
    KeycapOptions options;
    options.labelBackground = QColor(255, 0, 0);
    const QImage image = renderToImage(*keycap(content, options));
    EXPECT_FALSE(anyPixelNear(image, QRect(0, 0, 20, 16), QColor(255, 0, 0), 10));
    EXPECT_FALSE(anyPixelNear(image, QRect(0, 0, 20, 16), Qt::white, 60));
}

TEST(KeycapGeometry, LabelSitsTopLeftInsideTheInsets)
{
    const QRectF label = keycapLabelRect("mt", keycapLabelFont(12), QSizeF(45, 45));
    // Labels start 1.5 pixels in from the top and left, and end at most 1.5 from the right: 45 -
    // 1.5 = 43.5.
    EXPECT_EQ(label.topLeft(), QPointF(1.5, 1.5));
    EXPECT_LE(label.right(), 43.5);
    // The 14 pixel warning icon is centred: (45 - 14) / 2 = 15.5 on both axes.
    EXPECT_EQ(keycapWarningRect(QSizeF(45, 45), 14), QRectF(15.5, 15.5, 14, 14));
}

TEST(KeycapLegendLines, NewlinesAndLongTexts)
{
    const QFont font = keycapLegendFont(14);
    EXPECT_EQ(layoutLegendLines("A", font, 45), QStringList{"A"});
    EXPECT_EQ(layoutLegendLines("!\n1", font, 45), (QStringList{"!", "1"}));
    // An empty legend lays out to no lines at all, not one empty line.
    EXPECT_TRUE(layoutLegendLines("", font, 45).isEmpty());

    const QStringList lines = layoutLegendLines("one two three four five six seven eight nine ten", font, 45);
    // Ten words cannot fit, so the layout stops at the line limit and ends the last line with an
    // ellipsis.
    ASSERT_EQ(lines.size(), keycapLegendMaxLines);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
    for (const QString& line : lines) {
        // Half a pixel of slack allows for fractional font advances.
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), 45.5) << line.toStdString();
    }
    // Four lines that fit are not cut.
    const QStringList four = layoutLegendLines("a\nb\nc\nd", font, 45);
    // Four short lines are kept whole, so the limit is at least four.
    EXPECT_EQ(four, (QStringList{"a", "b", "c", "d"}));
}

// The picker's and the cells' caps: a label longer than the cap is broken after its "_" (inside a
// word only where a part alone is too wide) and stays whole; only a label the lines that fit
// cannot hold ends with an ellipsis. No line runs past the cap's inner edge.
TEST(KeycapLabelLines, LongLabelsStayWholeInsideTheCapOrEndWithAnEllipsis)
{
    struct Case {
        QString label;
        int size;
        // Cases with expected lines test exact breaking at the underscore; the last case checks
        // the cut rules instead.
        QStringList lines; // empty: cut, checked by the rules below
    };
    const std::vector<Case> cases{
        {"mt", 11, {"mt"}},
        {"lt(3)", 12, {"lt(3)"}},
        {"grave_escape", 11, {"grave_", "escape"}},
        {"caps_word", 11, {"caps_", "word"}},
        {"key_repeat", 11, {"key_", "repeat"}},
        {"ext_power", 11, {"ext_", "power"}},
        {"macro_wait_time(1000)_and_then_some_more", 11, {}},
    };
    const QSizeF box(45, 45);
    // The inner width leaves the 1.5 pixel inset on each side: 45 - 3 = 42.
    const double innerWidth = box.width() - 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        const QFont font = keycapLabelFont(c.size);
        const QFontMetricsF metrics(font);
        const QStringList lines = layoutLabelLines(c.label, font, box);
        ASSERT_FALSE(lines.isEmpty());
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), innerWidth + 0.5) << line.toStdString();
        // All lines together must also fit inside the top and bottom insets.
        EXPECT_LE(metrics.height() * lines.size(), box.height() - 3 + 0.5);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
        } else {
            EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
            // With the ellipsis chopped, the joined lines must be the label's opening characters,
            // so a cut drops only its tail.
            QString shown = lines.join(QString());
            shown.chop(1);
            EXPECT_TRUE(c.label.startsWith(shown)) << shown.toStdString();
        }
        const QRectF bounds = KeycapTextLayout::label(c.label, c.size, box)->bounds();
        // The laid-out label, not only its lines, must lie inside the inset box, give or take half
        // a pixel.
        EXPECT_TRUE(QRectF(1.5, 1.5, innerWidth, box.height() - 3).adjusted(-0.5, -0.5, 0.5, 0.5).contains(bounds));
    }
}

// A legend of more lines than the cap is high keeps the lines that fit, the last one cut with an
// ellipsis, instead of lines cut through by the top and bottom edges.
TEST(KeycapTextLayout, LegendKeepsToTheLinesTheCapHasRoomFor)
{
    for (const QSizeF box : {QSizeF(40, 40), QSizeF(45, 45)}) {
        const auto legend = KeycapTextLayout::legend("Increase the Brightness of the Screen", 11, box);
        const double lineHeight = QFontMetricsF(legend->font()).height();
        ASSERT_FALSE(legend->lines().empty());
        // The kept lines never add up to more than the box height, for both box sizes.
        EXPECT_LE(static_cast<double>(legend->lines().size()) * lineHeight, box.height());
        for (const auto& line : legend->lines()) {
            EXPECT_GE(line.topLeft.y(), 0);
            EXPECT_LE(line.topLeft.y() + lineHeight, box.height() + 0.01);
        }
        // The last kept line carries the ellipsis that marks the dropped words.
        EXPECT_TRUE(legend->lines().back().text.text().endsWith(QChar(0x2026)))
            << legend->lines().back().text.text().toStdString();
    }
}

// A legend breaks only between words: a word wider than the cap is drawn smaller instead of
// being broken inside ("Comm" / "and"), and still fits the cap.
TEST(KeycapTextLayout, LegendBreaksOnlyBetweenWordsAndDrawsAWordTooWideSmaller)
{
    struct Case {
        QString text;
        int size;
        QSizeF box;
    };
    const Case cases[] = {
        {"Command", 14, QSizeF(45, 45)}, // a layer cell
        {"Command", 14, QSizeF(40, 40)},
        {"Command", 18, QSizeF(50, 50)}, // a macro step
        {"Left Command", 14, QSizeF(45, 45)},
        {"Option", 14, QSizeF(45, 45)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.text + " " + QString::number(c.size) + " " + QString::number(c.box.width())).toStdString());
        const auto legend = KeycapTextLayout::legend(c.text, c.size, c.box);
        ASSERT_FALSE(legend->lines().empty());
        QStringList lines;
        for (const auto& line : legend->lines()) {
            lines << line.text.text();
            // Each line, possibly in a smaller font, must fit the box width within half a pixel.
            EXPECT_LE(line.text.size().width(), c.box.width() + 0.5) << line.text.text().toStdString();
        }
        // Joining the lines with single spaces gives back the text, so no word was split inside.
        EXPECT_EQ(lines.join(' '), c.text) << lines.join('|').toStdString() << " at " << legend->font().pixelSize();
        // The font only ever shrinks from the requested size, never grows.
        EXPECT_LE(legend->font().pixelSize(), c.size);
    }
    // A legend whose words fit keeps its size.
    EXPECT_EQ(KeycapTextLayout::legend("Tab", 14, QSizeF(45, 45))->font().pixelSize(), 14);
}

TEST(KeycapTextLayout, LaidOutOncePerTextFontAndBoxAndSharedByEveryCap)
{
    const QSizeF box(45, 45);
    const auto legend = KeycapTextLayout::legend("!\n1", 14, box);
    // Equal text, size and box return the same shared layout; changing the size or box gives a
    // different one.
    EXPECT_EQ(legend, KeycapTextLayout::legend("!\n1", 14, box));
    EXPECT_NE(legend, KeycapTextLayout::legend("!\n1", 18, box));
    EXPECT_NE(legend, KeycapTextLayout::legend("!\n1", 14, QSizeF(90, 45)));

    // The lines of the legend rule, centred in the box as a block and each on its own.
    ASSERT_EQ(legend->lines().size(), 2u);
    EXPECT_EQ(legend->lines()[0].text.text(), "!");
    EXPECT_EQ(legend->lines()[1].text.text(), "1");
    const double lineHeight = QFontMetricsF(keycapLegendFont(14)).height();
    // Two lines are centred as a block: the first starts at (45 - 2 × lineHeight) / 2, the second
    // one line height lower.
    EXPECT_NEAR(legend->lines()[0].topLeft.y(), (45 - 2 * lineHeight) / 2, 0.01);
    EXPECT_NEAR(legend->lines()[1].topLeft.y() - legend->lines()[0].topLeft.y(), lineHeight, 0.01);
    for (const auto& line : legend->lines())
        EXPECT_NEAR(2 * line.topLeft.x() + line.text.size().width(), 45, 0.5);

    const auto label = KeycapTextLayout::label("mt", 12, box);
    // A label layout places its text exactly where keycapLabelRect says and uses the label font.
    EXPECT_EQ(label->bounds(), keycapLabelRect("mt", keycapLabelFont(12), box));
    EXPECT_EQ(label->font(), keycapLabelFont(12));
}

} // namespace
} // namespace korvane
