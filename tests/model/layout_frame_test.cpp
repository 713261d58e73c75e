/*
 * Tests layout geometry and the values behind it. A recording FrameCanvas captures
 * KeyboardFramePainter's draw calls so their order and the two unit outlines can be checked
 * exactly. placeKeys is checked for pitch, row gaps, key offsets and the JIS enter polygon. The US
 * and JIS UI configs are compared field by field, and layout values are checked for their string
 * forms, equality and hashes. A point-in-polygon helper confirms that every key of both product
 * layouts lies inside its own unit outline.
 */
#include "model/layout/key_placement.h"
#include "model/layout/keyboard_frame_painter.h"
#include "model/layout/keyboard_layouts.h"
#include "model/layout/korvane_layout_ui_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvane {
namespace {

class RecordingCanvas : public FrameCanvas {
public:
    std::vector<std::string> calls;
    std::vector<FramePath> paths;

    void save() override { calls.push_back("save"); }
    void restore() override { calls.push_back("restore"); }
    void fillPath(const FramePath& path, std::uint32_t argb) override
    {
        // The colour is logged as the decimal of its 32-bit ARGB value; the tests build expected
        // strings with the same to_string so the two forms match.
        calls.push_back("fill " + std::to_string(argb));
        paths.push_back(path);
    }
    void strokePath(const FramePath& path, const FrameStroke& stroke) override
    {
        calls.push_back("stroke " + std::to_string(stroke.argb) + " " + std::to_string(stroke.width)
            + (stroke.roundCap ? " round" : " butt"));
        paths.push_back(path);
    }
};

TEST(KeyboardFramePainter, FillsThenStrokesLeftUnitFirstInsideSaveRestore)
{
    RecordingCanvas canvas;
    // Expected order: save, fill left, stroke left, fill right, stroke right, restore; paths[0]
    // and [1] are the left unit and paths[2] is the right unit.
    KeyboardFramePainter().paint(canvas, {826, 330});
    const std::string fill = "fill " + std::to_string(0xFF464242u);
    const std::string stroke = "stroke " + std::to_string(0xFF000000u) + " " + std::to_string(2.0) + " round";
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"save", fill, stroke, fill, stroke, "restore"}));
    ASSERT_EQ(canvas.paths.size(), 4u);
    EXPECT_EQ(canvas.paths[0], KeyboardFramePainter::leftUnitOutline());
    EXPECT_EQ(canvas.paths[1], KeyboardFramePainter::leftUnitOutline());
    EXPECT_EQ(canvas.paths[2], KeyboardFramePainter::rightUnitOutline());
}

TEST(KeyboardFramePainter, DrawsTheSameWhateverTheSize)
{
    RecordingCanvas small, large;
    KeyboardFramePainter().paint(small, {10, 10});
    // The outlines use fixed coordinates, so the size given to paint changes nothing; two default
    // painters also report no need to repaint.
    KeyboardFramePainter().paint(large, {2000, 900});
    EXPECT_EQ(small.calls, large.calls);
    EXPECT_EQ(small.paths, large.paths);
    EXPECT_FALSE(KeyboardFramePainter().shouldRepaint(KeyboardFramePainter()));
}

TEST(KeyboardFramePainter, LeftUnitOutline)
{
    // Outline points are in frame pixels inside the 826x330 box, starting 2 px in; corners are cut
    // back by the 5 px radius, and the edge from (340,172) to (364,262) slants so the unit widens
    // toward the bottom.
    std::vector<LayoutPoint> expected{{7, 2}, {335, 2}, {340, 7}, {340, 172}, {364, 262}, {364, 323}, {359, 328},
        {7, 328}, {2, 323}, {2, 7}, {7, 2}};
    const FramePath& path = KeyboardFramePainter::leftUnitOutline();
    EXPECT_EQ(path.vertices(), expected);
    // Segments start with a moveTo, so the arc at index 2 joins (335,2) and (340,7) about the
    // centre (335,7).
    EXPECT_EQ(path.segments().front().kind, PathSegment::Kind::moveTo);
    // Corners: top right, bottom right, bottom left, top left; all clockwise, radius 5.
    const std::vector<std::pair<std::size_t, LayoutPoint>> arcs{
        {2, {335, 7}}, {6, {359, 323}}, {8, {7, 323}}, {10, {7, 7}}};
    for (const auto& [index, center] : arcs) {
        const PathSegment& arc = path.segments()[index];
        ASSERT_EQ(arc.kind, PathSegment::Kind::arcTo) << index;
        EXPECT_EQ(arc.radius, 5.0);
        EXPECT_TRUE(arc.clockwise);
        EXPECT_EQ(path.arcCenter(index), center) << index;
    }
}

TEST(KeyboardFramePainter, RightUnitOutline)
{
    // The right unit starts at x 346 against the left unit's 340, and its slanted edge (346,172)
    // to (370,262) runs parallel, leaving a 6 px gap along the whole seam.
    std::vector<LayoutPoint> expected{{346, 7}, {346, 172}, {370, 262}, {370, 323}, {375, 328}, {819, 328}, {824, 323},
        {824, 7}, {819, 2}, {351, 2}, {346, 7}};
    const FramePath& path = KeyboardFramePainter::rightUnitOutline();
    EXPECT_EQ(path.vertices(), expected);
    const std::vector<std::pair<std::size_t, LayoutPoint>> arcs{
        {4, {375, 323}}, {6, {819, 323}}, {8, {819, 7}}, {10, {351, 7}}};
    for (const auto& [index, center] : arcs) {
        const PathSegment& arc = path.segments()[index];
        ASSERT_EQ(arc.kind, PathSegment::Kind::arcTo) << index;
        // The right outline is traced the other way round, so all four of its corner arcs turn
        // counter-clockwise.
        EXPECT_FALSE(arc.clockwise);
        EXPECT_EQ(path.arcCenter(index), center) << index;
    }
}

// Even-odd ray casting over the outline's corner points.
bool inside(const std::vector<LayoutPoint>& polygon, LayoutPoint p)
{
    // Each edge crossed by a ray from p toward +x flips the result. Arcs are treated as straight
    // chords between their end points, which lie inside the rounded corners. The division only
    // runs when the two y values differ, so it never divides by zero.
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const LayoutPoint a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

// The case is drawn for the keys: every key of both models lies on its own unit.
TEST(KeyboardFramePainter, EveryProductKeyLiesOnItsUnit)
{
    const auto left = KeyboardFramePainter::leftUnitOutline().vertices();
    const auto right = KeyboardFramePainter::rightUnitOutline().vertices();
    for (const KorvaneLayoutUiConfig* config : {&usLayoutUiConfig(), &jisLayoutUiConfig()}) {
        for (const KeyPlacement& key : placeKeys(config->layout, config->keycapShape)) {
            // placeKeys gives positions relative to the padded area, so the left and top padding
            // are added to reach frame coordinates.
            const double x0 = config->padding.left + key.topLeft.x;
            const double y0 = config->padding.top + key.topLeft.y;
            const LayoutSize px = key.shape.pixelSize();
            // Indices are row*18+col, so matrix columns 0 to 8 belong to the left unit and 9 to 17
            // to the right.
            const auto& unit = key.index % 18 < 9 ? left : right;
            for (LayoutPoint corner : {LayoutPoint{x0, y0}, {x0 + px.width, y0}, {x0, y0 + px.height},
                     {x0 + px.width, y0 + px.height}}) {
                EXPECT_TRUE(inside(unit, corner)) << "key " << key.index << " corner " << corner.toString();
            }
        }
    }
}

TEST(KeyPlacement, PitchIncludesSpacingAndRowsIgnoreKeyHeight)
{
    const KorvaneLayoutUiConfig& config = usLayoutUiConfig();
    auto placed = placeKeys(config.layout, config.keycapShape);
    ASSERT_EQ(placed.size(), 84u);
    // Linear search by matrix index; a missing key records a failure and returns a default
    // placement so the remaining checks still run.
    auto at = [&](int index) {
        for (const auto& p : placed) {
            if (p.index == index) {
                return p;
            }
        }
        ADD_FAILURE() << "no key " << index;
        return KeyPlacement{};
    };
    // Second row: half a unit gap below the first row, 79 px from the box top with padding.
    EXPECT_EQ(at(18).topLeft, (LayoutPoint{0, 69}));
    // The pitch is 46 px (45 px unit plus 1 px spacing); row 1 sits one pitch plus half a pitch
    // down: 46 + 23 = 69.
    EXPECT_EQ(config.padding.top + at(18).topLeft.y, 79.0);
    // A 2-unit backspace is 90 px wide and the next key starts 92 px after it plus its gap.
    EXPECT_EQ(at(18 + 15).shape.pixelSize(), (LayoutSize{90, 45}));
    EXPECT_EQ(at(18 + 16).topLeft.x - at(18 + 15).topLeft.x, 92 + 0.25 * 46);
    // The up arrow drops a quarter pitch without moving the last row.
    EXPECT_EQ(at(4 * 18 + 15).topLeft.y, 69 + 3 * 46 + 0.25 * 46);
    EXPECT_EQ(at(5 * 18 + 0).topLeft.y, 69 + 4 * 46);
    // Key shapes keep the template unit but their own size and a fixed spacing.
    EXPECT_EQ(at(0).shape, (KeycapShape{{45, 45}, 1, 1, 0.1, std::nullopt}));
}

TEST(KeyPlacement, EnterPolygonOverridesTheTemplateAndOverlapsTheNextRow)
{
    const KorvaneLayoutUiConfig& config = jisLayoutUiConfig();
    // The JIS enter is wired at index 70 (3*18+16); at 1.5 by 2 units of 45 px its shape is 67.5
    // by 90 px.
    auto placed = placeKeys(config.layout, config.keycapShape);
    auto enter = std::find_if(placed.begin(), placed.end(), [](const KeyPlacement& p) { return p.index == 70; });
    ASSERT_NE(enter, placed.end());
    EXPECT_TRUE(enter->shape.polygon.has_value());
    EXPECT_EQ(enter->shape.pixelSize(), (LayoutSize{67.5, 90}));
    auto row3 = std::find_if(placed.begin(), placed.end(), [](const KeyPlacement& p) { return p.index == 54; });
    // Row 3 starts one 46 px pitch below the enter's top, so the two-unit-tall enter overlaps that
    // row.
    EXPECT_EQ(row3->topLeft.y, enter->topLeft.y + 46);
}

TEST(KorvaneLayoutUiConfig, ModelsDifferOnlyInTheirLayout)
{
    const KorvaneLayoutUiConfig& us = usLayoutUiConfig();
    const KorvaneLayoutUiConfig& jis = jisLayoutUiConfig();
    EXPECT_EQ(us.layout, usKeyboardLayout());
    EXPECT_EQ(jis.layout, jisKeyboardLayout());
    EXPECT_NE(us, jis);
    EXPECT_NE(us.hash(), jis.hash());
    // Giving the JIS config the US layout makes it equal to the US config with the same hash, so
    // layout is the only field that differs.
    KorvaneLayoutUiConfig swapped = jis;
    swapped.layout = us.layout;
    EXPECT_EQ(swapped, us);
    EXPECT_EQ(swapped.hash(), us.hash());

    EXPECT_EQ(us.size, (LayoutSize{826, 330}));
    EXPECT_EQ(us.miniSize, (LayoutSize{180, 70}));
    EXPECT_EQ(us.keycapShape, (KeycapShape{{45, 45}, 1, 1, 1.0, std::nullopt}));
    EXPECT_EQ(us.miniKeycapShape, (KeycapShape{{10, 10}, 1, 1, 0.0, std::nullopt}));
    EXPECT_EQ(us.padding, LayoutInsets::all(10));
}

TEST(LayoutStringForms, FieldsInOrderWithDoublesAndNullPolygon)
{
    // Doubles print with at least one decimal (0.0, 1.0), ints without, and an absent polygon as
    // null; fields left out of the designated initializer keep their defaults y 0, w 1, h 1, rx 0,
    // ry 0.
    EXPECT_EQ((KeyLayout{.pos = {3, 16}, .x = 0.25, .w = 1.5}).toString(),
        "KeyLayout(pos: MatrixPos(row: 3, col: 16), x: 0.25, y: 0.0, w: 1.5, h: 1.0, rx: 0.0, ry: 0.0, "
        "polygon: null)");
    EXPECT_EQ((KeycapShape{{45, 45}, 1, 1, 1.0, LayoutPolygon{{0, 0}, {1.5, 2}}}).toString(),
        "KeycapShape(unitSize: LayoutSize(width: 45.0, height: 45.0), width: 1.0, height: 1.0, spacing: 1.0, "
        "polygon: [LayoutPoint(x: 0.0, y: 0.0), LayoutPoint(x: 1.5, y: 2.0)])");
    EXPECT_EQ((KeyLayoutRow{{KeyLayout{.pos = {0, 0}}}, 0, 0.5}).toString(),
        "KeyLayoutRow(keys: [KeyLayout(pos: MatrixPos(row: 0, col: 0), x: 0.0, y: 0.0, w: 1.0, h: 1.0, rx: 0.0, "
        "ry: 0.0, polygon: null)], x: 0.0, y: 0.5)");
    const std::string config = usLayoutUiConfig().toString();
    // The full config string includes the whole layout list, so only its prefix and two fragments
    // are checked, each spelled exactly as toString writes it.
    EXPECT_EQ(config.rfind("KorvaneLayoutUiConfig(layout: KeyboardLayout(matrix: Matrix(rows: 6, cols: 18), layout: [", 0),
        0u);
    EXPECT_NE(config.find("]), size: LayoutSize(width: 826.0, height: 330.0), miniSize: LayoutSize(width: 180.0, "
                          "height: 70.0), keycapShape: "),
        std::string::npos);
    EXPECT_NE(config.find(", framePainer: KeyboardFramePainter(), padding: LayoutInsets(left: 10.0, top: 10.0, "
                          "right: 10.0, bottom: 10.0))"),
        std::string::npos);
}

TEST(LayoutValues, EqualityAndHashFollowEveryField)
{
    KeyLayout a{.pos = {1, 2}};
    KeyLayout b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
    b.polygon = LayoutPolygon{};
    EXPECT_NE(a, b); // an empty outline is not an absent one
    EXPECT_NE(a.hash(), b.hash());
    KeyLayout c = a;
    c.ry = 0.5;
    EXPECT_NE(a, c);
    EXPECT_NE(a.hash(), c.hash());
    // The hash depends on field order, so swapping row and col changes it.
    EXPECT_NE((MatrixPos{1, 2}).hash(), (MatrixPos{2, 1}).hash());
}

} // namespace
} // namespace korvane
