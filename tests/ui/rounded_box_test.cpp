/*
 * Checks that paintRoundedBox and fillRectInPieces give exactly the pixels of plain QPainter
 * drawing: a filled and stroked path, drawRoundedRect, or one fillRect. The cases vary size,
 * radius, device pixel ratio, offset and image format. Each side is painted through painted(),
 * which sets up the same ground, translation and translucent colours, so any difference comes from
 * the painting function alone. The last test holds every thread of the global pool and paints on
 * its own thread under a deadline, so the painting must finish without the pool.
 */
#include "ui/rounded_box.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace korvane;

namespace {

// One parameter set; name labels the generated test and the printed parameter.
struct BoxCase {
    const char* name;
    QSize size;
    double radius;
    double devicePixelRatio;
    QPointF offset;
    QImage::Format format;
};

// Lets gtest print a failing parameter by its name alone, not as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

// What the cards, chips and panels drew before: the whole outline stroked.
void strokedBox(QPainter& painter, const QRect& rect, double radius, const QColor& fill, const QColor& outline)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset puts the 1-wide pen's centre on pixel centres, so each side of the
    // outline covers one whole pixel row or column inside rect: with x = 3 and width 1000 the
    // edges lie at 3.5 and 1002.5.
    path.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // Fill first, so the translucent outline blends over the fill and not under it.
    painter.fillPath(path, fill);
    painter.setPen(QPen(outline, 1));
    painter.drawPath(path);
}

template <class Paint>
QImage painted(const BoxCase& c, Paint paint)
{
    // Three logical pixels of ground on each side of the box, which painted() places at (3, 3).
    const QSize logical = c.size + QSize(6, 6);
    // QSize times a ratio rounds each side: at 1.5 a 306 by 51 image becomes 459 by 77 device
    // pixels.
    QImage image(logical * c.devicePixelRatio, c.format);
    // With the ratio set, the painter works in logical coordinates and scales them onto device
    // pixels.
    image.setDevicePixelRatio(c.devicePixelRatio);
    // An opaque ground, so the translucent fill's blending shows in both images alike.
    image.fill(QColor(0xf3, 0xf3, 0xf3));
    QPainter painter(&image);
    // The translation is set before the call, so both functions paint through the same transform,
    // whole or half-pixel.
    painter.translate(c.offset);
    // Translucent fill and outline, as the light theme's card and stroke.
    paint(painter, QRect(QPoint(3, 3), c.size), c.radius, QColor(255, 255, 255, 0xb3), QColor(0, 0, 0, 0x0f));
    return image;
}

class RoundedBoxPixels : public ::testing::TestWithParam<BoxCase> { };

TEST_P(RoundedBoxPixels, AreTheStrokedOutlinesPixels)
{
    const BoxCase& c = GetParam();
    const QImage expected = painted(c, strokedBox);
    const QImage actual = painted(c, paintRoundedBox);
    // Counts the differing pixels, so a failure shows how many differ and not just that some do.
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += expected.pixel(x, y) != actual.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Each case name becomes its test's name, so names must stay unique and be valid identifiers.
INSTANTIATE_TEST_SUITE_P(Boxes, RoundedBoxPixels,
    ::testing::Values(BoxCase{"card", {1000, 70}, 4, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"cardOpaqueWindow", {1000, 70}, 4, 1, {}, QImage::Format_RGB32},
        BoxCase{"chip", {38, 28}, 8, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"wideChip", {78, 24}, 8, 1, {}, QImage::Format_RGB32},
        BoxCase{"highestBandedBox", {400, 64}, 8, 1, {3, 2}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"lowestCorneredBox", {400, 65}, 8, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"panel", {420, 301}, 8, 1, {5, 7}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"dialogCard", {600, 826}, 8, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"smallRadiusOddWidth", {333, 90}, 2, 1, {}, QImage::Format_RGB32},
        BoxCase{"oddRadius", {97, 33}, 5, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"tooSmallForCorners", {12, 9}, 4, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"doubleDensity", {300, 45}, 4, 2, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"fractionalDensity", {300, 45}, 4, 1.5, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"halfPixelOffset", {300, 45}, 4, 1, {0.5, 0.5}, QImage::Format_ARGB32_Premultiplied}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// The status card and the model label drew their boxes with drawRoundedRect, the pill's radius
// half its height.
TEST(RoundedBoxPixels, AreTheDrawnRoundedRectsPixels)
{
    struct DrawnCase {
        const char* name;
        QSize size;
        bool pill;
    };
    const DrawnCase cases[] = {{"statusCard", {820, 262}, false}, {"narrowCard", {300, 411}, false},
        {"modelLabel", {131, 28}, true}, {"tallPill", {90, 61}, true}};
    for (const DrawnCase& c : cases) {
        const BoxCase box{c.name, c.size, 8, 1, {}, QImage::Format_ARGB32_Premultiplied};
        // A pill's radius is half the inset rect's height, which is one less than the box's: 28
        // gives 13.5, so the ends are half circles. Other cases keep the radius of 8.
        const auto radius = [&](const QRect& rect, double given) { return c.pill ? (rect.height() - 1) / 2.0 : given; };
        const QImage expected = painted(box, [&](QPainter& painter, const QRect& rect, double given, const QColor& fill, const QColor& outline) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(outline, 1));
            painter.setBrush(fill);
            painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius(rect, given), radius(rect, given));
        });
        const QImage actual = painted(box, [&](QPainter& painter, const QRect& rect, double given, const QColor& fill, const QColor& outline) {
            paintRoundedBox(painter, rect, radius(rect, given), fill, outline);
        });
        // QImage equality also compares size and format, not only the pixels.
        EXPECT_TRUE(expected == actual) << c.name;
    }
}

// A translucent fill in pieces: the pixels of one fillRect, at whole pixels and scaled.
TEST(RoundedBoxPixels, AreTheFilledRectsPixels)
{
    // At 1.5 the pieces' edges fall on fractional device pixels, where overlapping or gapped
    // pieces would blend differently from a single fill. The radius of 0 is not read.
    for (double ratio : {1.0, 1.5}) {
        const BoxCase box{"openCard", {820, 301}, 0, ratio, {}, QImage::Format_ARGB32_Premultiplied};
        const QImage expected = painted(box, [](QPainter& painter, const QRect& rect, double, const QColor& fill, const QColor&) {
            painter.fillRect(rect, fill);
        });
        const QImage actual = painted(box, [](QPainter& painter, const QRect& rect, double, const QColor& fill, const QColor&) {
            fillRectInPieces(painter, rect, fill);
        });
        EXPECT_TRUE(expected == actual) << ratio;
    }
}

// The raster engine hands a large fill to the global thread pool and waits for it. With every
// thread of the pool held, a box painted on another thread finishes only if it never asks the pool.
TEST(RoundedBoxThreads, PaintsWithoutThePool)
{
    struct PaintCase {
        const char* name;
        QSize size;
        double radius;
    };
    const PaintCase cases[] = {{"chip", {38, 28}, 8}, {"pill", {131, 28}, 13.5}, {"highestBandedPill", {400, 64}, 31.5},
        {"highestBandedBox", {1000, 64}, 4}, {"tallCard", {820, 400}, 8}, {"wideRow", {1000, 70}, 4}};
    QThreadPool& pool = *QThreadPool::globalInstance();
    QSemaphore held;
    QSemaphore release;
    // Each task signals that it holds a thread, then blocks until released.
    for (int i = 0; i < pool.maxThreadCount(); ++i)
        pool.start([&] {
            held.release();
            release.acquire();
        });
    // Waits until every pool thread is taken, so no pool work can start while the boxes are
    // painted.
    held.acquire(pool.maxThreadCount());
    for (const PaintCase& c : cases) {
        QImage image(c.size + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xf3, 0xf3, 0xf3));
        std::unique_ptr<QThread> painting(QThread::create([&] {
            QPainter painter(&image);
            paintRoundedBox(painter, QRect(QPoint(3, 3), c.size), c.radius, QColor(255, 255, 255, 0xb3), QColor(0, 0, 0, 0x0f));
            fillRectInPieces(painter, QRect(QPoint(3, 3), c.size), QColor(255, 255, 255, 0x0d));
        }));
        painting->start();
        // A painter that handed work to the pool would wait forever here, so it is caught by the
        // 20-second deadline.
        EXPECT_TRUE(painting->wait(QDeadlineTimer(20000))) << c.name << " waited for the pool";
        if (!painting->isFinished()) {
            // Let it end before it goes out of scope.
            release.release(pool.maxThreadCount());
            painting->wait();
            return;
        }
    }
    // Ends the holding tasks and waits for them, because they use the local semaphores and later
    // tests need the pool.
    release.release(pool.maxThreadCount());
    pool.waitForDone();
}

} // namespace
