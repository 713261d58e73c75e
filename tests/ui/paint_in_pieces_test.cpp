/*
 * Checks that painting a large or wide drawing in pieces gives exactly the pixels of one direct
 * paint, and that none of it waits on the thread pool. drawn renders a drawing into a padded image
 * at a chosen device pixel ratio and offset, so two ways of painting can be compared pixel for
 * pixel. The same approach covers UiStyle's frames against Fusion and the status chip's pill.
 * HeldThreadPool keeps the pool busy while painting runs, and waitedFor then tells whether
 * anything asked it for work.
 */
#include "support/held_thread_pool.h"
#include "ui/rounded_box.h"
#include "ui/status_chip.h"
#include "ui/theme_palette.h"
#include "ui/ui_style.h"
#include "ui/ui_theme.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace korvane;
using testsupport::HeldThreadPool;

namespace {

using Drawing = std::function<void(QPainter&, const QRect&)>;

QImage drawn(QSize size, double ratio, QPointF offset, const std::function<void(QPainter&, const QRect&)>& draw)
{
    // The image has a logical margin of 4 on every side, with rect placed at (4, 4). At ratio 1.5,
    // 820x301 grows to 828x309 and then scales to 1242x464 device pixels, since 463.5 rounds up.
    // The background has the window's colour, so translucent ink blends over the same base in both
    // images.
    QImage image((size + QSize(8, 8)) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0xf3, 0xf3, 0xf3));
    QPainter painter(&image);
    // The translation comes before the drawing, so a half-pixel offset moves every edge off the
    // pixel grid.
    painter.translate(offset);
    draw(painter, QRect(QPoint(4, 4), size));
    return image;
}

// As a widget paints part of itself: the clip is a region, no longer one rectangle.
QRegion partOf(const QRect& rect)
{
    // The region grows the rect by drawn's full margin and cuts a 2x2 hole at its centre, so it
    // becomes several rectangles.
    return QRegion(rect.adjusted(-4, -4, 4, 4)) - QRegion(QRect(rect.center(), QSize(2, 2)));
}

// What the cards and chips draw: a tall card's open outline, an antialiased path stroked, a path
// filled inside its own clip, and text across the pieces' edges.
const struct DrawingCase {
    const char* name;
    QSize size;
    Drawing draw;
    // lines and columns are passed as paintInPieces' last two arguments. Only clippedSilhouette
    // (10) and wideTranslucentLine (30, 64) differ from these defaults.
    int lines = 30;
    int columns = 0;
} drawings[] = {
    {"openOutline", {820, 301}, [](QPainter& painter, const QRect& rect) {
         // Insetting by half a pixel centres a 1-pixel pen on whole pixels. The polyline leaves
         // the top edge undrawn.
         const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
         // At this low alpha, any pixel painted twice comes out darker, so two pieces overlapping
         // would break the equality check.
         painter.setPen(QPen(QColor(0, 0, 0, 0x0f), 1));
         painter.drawPolyline(QPolygonF({box.topLeft(), box.bottomLeft(), box.bottomRight(), box.topRight()}));
     }},
    {"clippedSilhouette", {190, 180}, [](QPainter& painter, const QRect& rect) {
         // A unit's outline: straight sides, small rounded corners and a slant.
         painter.setRenderHint(QPainter::Antialiasing);
         const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
         QPainterPath outline;
         outline.moveTo(box.left() + 5, box.top());
         outline.lineTo(box.right() - 13.5, box.top());
         outline.quadTo(box.right() - 10, box.top(), box.right() - 10, box.top() + 3.5);
         outline.lineTo(box.right() - 10, box.top() + 0.44 * box.height());
         outline.lineTo(box.right(), box.top() + 0.78 * box.height());
         outline.lineTo(box.right(), box.bottom() - 5);
         // The corner arcs turn clockwise by 90 degrees each, going from the slanted right side
         // round to the left and back to the start of the top edge.
         outline.arcTo(QRectF(box.right() - 10, box.bottom() - 10, 10, 10), 0, -90);
         outline.lineTo(box.left() + 5, box.bottom());
         outline.arcTo(QRectF(box.left(), box.bottom() - 10, 10, 10), 270, -90);
         outline.lineTo(box.left(), box.top() + 5);
         outline.arcTo(QRectF(box.left(), box.top(), 10, 10), 180, -90);
         outline.closeSubpath();
         // save and restore keep the path clip from limiting the stroke that follows it.
         painter.save();
         painter.setClipPath(outline, Qt::IntersectClip);
         painter.fillPath(outline, QColor(255, 255, 255, 0xb3));
         painter.restore();
         painter.setPen(QPen(QColor(0, 0x78, 0xd4, 0x73), 1));
         painter.drawPath(outline);
     },
        10},
    {"wideTranslucentLine", {1204, 3}, [](QPainter& painter, const QRect& rect) {
         painter.setPen(QPen(QColor(0, 0, 0, 0x14), 1));
         // In a rect 3 pixels high, the line runs along the middle row.
         painter.drawLine(rect.topLeft() + QPoint(0, 1), rect.topRight() + QPoint(0, 1));
     },
        30, 64},
    {"text", {300, 70}, [](QPainter& painter, const QRect& rect) {
         QFont font = painter.font();
         font.setPixelSize(40);
         painter.setFont(font);
         painter.setPen(QColor(0x20, 0x20, 0x20));
         painter.drawText(rect, Qt::AlignCenter, QStringLiteral("Load gQ"));
     }},
};

TEST(PaintInPieces, PaintsThePixelsOfOneRun)
{
    struct Placement {
        double ratio;
        QPointF offset;
    };
    for (const DrawingCase& c : drawings) {
        // The placements are: plain, a whole-pixel offset, a fractional ratio of 1.5, and a
        // half-pixel offset.
        for (const Placement& at : {Placement{1, {}}, Placement{1, {3, 5}}, Placement{1.5, {}}, Placement{1, {0.5, 0.5}}}) {
            const QImage once = drawn(c.size, at.ratio, at.offset, c.draw);
            const QImage pieces = drawn(c.size, at.ratio, at.offset, [&](QPainter& painter, const QRect& rect) {
                paintInPieces(
                    painter, rect, [&] { c.draw(painter, rect); }, c.lines, c.columns);
            });
            // The images must be exactly equal, with no tolerance.
            EXPECT_TRUE(once == pieces) << c.name << " at " << at.ratio << " offset " << at.offset.x();
        }
    }
}

// Painted on the UI thread with the pool's threads held: a drawing that asks the pool would wait.
TEST(PaintInPieces, PaintsWithoutThePool)
{
    for (const DrawingCase& c : drawings) {
        // A new pool for each case means waitedFor reflects only that drawing.
        HeldThreadPool pool;
        drawn(c.size, 1, {}, [&](QPainter& painter, const QRect& rect) {
            // The clip is set before paintInPieces runs, so it must paint under a clip that is
            // already a multi-rectangle region.
            painter.setClipRegion(partOf(rect));
            paintInPieces(
                painter, rect, [&] { c.draw(painter, rect); }, c.lines, c.columns);
        });
        EXPECT_FALSE(pool.waitedFor()) << c.name;
    }
}

struct ControlCase {
    const char* name;
    QSize size;
    std::function<void(const QStyle&, QPainter&, const QRect&, const QPalette&)> draw;
};

QStyleOptionFrame frame(const QRect& rect, const QPalette& palette, QFrame::Shape shape, QFrame::Shadow shadow)
{
    QStyleOptionFrame option;
    option.rect = rect;
    option.palette = palette;
    option.frameShape = shape;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    // A Sunken shadow sets State_Sunken and a Raised one sets State_Raised. Plain sets neither,
    // since State_None adds no bits.
    option.state = QStyle::State_Enabled | (shadow == QFrame::Sunken ? QStyle::State_Sunken : QStyle::State_None)
        | (shadow == QFrame::Raised ? QStyle::State_Raised : QStyle::State_None);
    return option;
}

const ControlCase controls[] = {
    {"styledPanel", {420, 301}, [](const QStyle& style, QPainter& painter, const QRect& rect, const QPalette& palette) {
         const QStyleOptionFrame option = frame(rect, palette, QFrame::StyledPanel, QFrame::Sunken);
         style.drawControl(QStyle::CE_ShapedFrame, &option, &painter);
     }},
    {"sunkenBox", {300, 200}, [](const QStyle& style, QPainter& painter, const QRect& rect, const QPalette& palette) {
         const QStyleOptionFrame option = frame(rect, palette, QFrame::Box, QFrame::Sunken);
         style.drawControl(QStyle::CE_ShapedFrame, &option, &painter);
     }},
    {"raisedPanel", {300, 200}, [](const QStyle& style, QPainter& painter, const QRect& rect, const QPalette& palette) {
         const QStyleOptionFrame option = frame(rect, palette, QFrame::Panel, QFrame::Raised);
         style.drawControl(QStyle::CE_ShapedFrame, &option, &painter);
     }},
    {"wideDivider", {1216, 3}, [](const QStyle& style, QPainter& painter, const QRect& rect, const QPalette& palette) {
         const QStyleOptionFrame option = frame(rect, palette, QFrame::HLine, QFrame::Sunken);
         style.drawControl(QStyle::CE_ShapedFrame, &option, &painter);
     }},
    {"wideTranslucentLine", {1216, 3}, [](const QStyle& style, QPainter& painter, const QRect& rect, const QPalette& palette) {
         // A divider's colour from a style sheet, translucent.
         QPalette translucent = palette;
         // The WindowText colour is made translucent (alpha 0x14), so any double painting within
         // the line would show.
         translucent.setColor(QPalette::WindowText, QColor(0, 0, 0, 0x14));
         const QStyleOptionFrame option = frame(rect, translucent, QFrame::HLine, QFrame::Plain);
         style.drawControl(QStyle::CE_ShapedFrame, &option, &painter);
     }},
    {"tallDivider", {3, 500}, [](const QStyle& style, QPainter& painter, const QRect& rect, const QPalette& palette) {
         const QStyleOptionFrame option = frame(rect, palette, QFrame::VLine, QFrame::Sunken);
         style.drawControl(QStyle::CE_ShapedFrame, &option, &painter);
     }},
};

// Large frames are drawn in pieces: the pixels Fusion draws, in both themes.
TEST(UiStyle, DrawsLargeFramesAsFusion)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
    ASSERT_TRUE(fusion);
    // The test runs only when the application's own style is Fusion, compared by name without
    // regard to case.
    if (fusion->name().compare(QApplication::style()->name(), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the platform's style is not Fusion";
    UiStyle ours;
    for (bool dark : {false, true}) {
        // The theme is set first, and the palette is derived from it each time round the loop.
        UiTheme::current().set(dark, QColor(0x00, 0x78, 0xd4), QColor(0x60, 0xcd, 0xff), QColor(0x00, 0x5a, 0x9e));
        const QPalette palette = themePalette(UiTheme::current());
        for (const ControlCase& c : controls) {
            const auto with = [&](const QStyle& style) {
                return drawn(c.size, 1, {}, [&](QPainter& painter, const QRect& rect) { c.draw(style, painter, rect, palette); });
            };
            // The same drawing goes through each style into its own image, so any difference in
            // pixels fails.
            EXPECT_TRUE(with(ours) == with(*fusion)) << c.name << (dark ? " dark" : " light");
        }
    }
    // The light theme with the loop's colours is restored so later tests do not inherit the dark
    // one.
    UiTheme::current().set(false, QColor(0x00, 0x78, 0xd4), QColor(0x60, 0xcd, 0xff), QColor(0x00, 0x5a, 0x9e));
}

TEST(UiStyle, DrawsLargeFramesWithoutThePool)
{
    UiStyle ours;
    const QPalette palette = themePalette(UiTheme::current());
    for (const ControlCase& c : controls) {
        HeldThreadPool pool;
        drawn(c.size, 1, {}, [&](QPainter& painter, const QRect& rect) {
            painter.setClipRegion(partOf(rect));
            c.draw(ours, painter, rect, palette);
        });
        EXPECT_FALSE(pool.waitedFor()) << c.name;
    }
}

// The status chips' pill, painted as the rounded boxes are.
TEST(StatusChipPaint, PaintsWithoutThePool)
{
    StatusChip chip(QIcon(), "Online", QColor(0x10, 0x7c, 0x10));
    // The chip is at least 90x26, or larger if its size hint asks for more.
    chip.resize(chip.sizeHint().expandedTo(QSize(90, 26)));
    QImage image(chip.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf3, 0xf3, 0xf3));
    HeldThreadPool pool;
    // The chip renders straight into the image while the pool is held.
    chip.render(&image);
    EXPECT_FALSE(pool.waitedFor());
}

} // namespace
