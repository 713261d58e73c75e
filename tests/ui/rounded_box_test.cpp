#include "ui/rounded_box.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <ostream>

using namespace korvane;

namespace {

struct BoxCase {
    const char* name;
    QSize size;
    double radius;
    double devicePixelRatio;
    QPointF offset;
    QImage::Format format;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

// What the cards, chips and panels drew before: the whole outline stroked.
void strokedBox(QPainter& painter, const QRect& rect, double radius, const QColor& fill, const QColor& outline)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(path, fill);
    painter.setPen(QPen(outline, 1));
    painter.drawPath(path);
}

template <class Paint>
QImage painted(const BoxCase& c, Paint paint)
{
    const QSize logical = c.size + QSize(6, 6);
    QImage image(logical * c.devicePixelRatio, c.format);
    image.setDevicePixelRatio(c.devicePixelRatio);
    image.fill(QColor(0xf3, 0xf3, 0xf3));
    QPainter painter(&image);
    painter.translate(c.offset);
    // Translucent fill and outline, as the light theme's card and stroke.
    paint(painter, QRect(QPoint(3, 3), c.size), c.radius, QColor(255, 255, 255, 0xb3), QColor(0, 0, 0, 0x0f));
    return image;
}

class RoundedBoxPixels : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RoundedBoxPixels, AreTheStrokedOutlinesPixels)
{
    const BoxCase& c = GetParam();
    const QImage expected = painted(c, strokedBox);
    const QImage actual = painted(c, paintRoundedBox);
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += expected.pixel(x, y) != actual.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, RoundedBoxPixels,
    ::testing::Values(BoxCase{"card", {1000, 70}, 4, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"cardOpaqueWindow", {1000, 70}, 4, 1, {}, QImage::Format_RGB32},
        BoxCase{"chip", {38, 28}, 8, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"panel", {420, 301}, 8, 1, {5, 7}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"oddRadius", {97, 33}, 5, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"tooSmallForCorners", {12, 9}, 4, 1, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"doubleDensity", {300, 45}, 4, 2, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"fractionalDensity", {300, 45}, 4, 1.5, {}, QImage::Format_ARGB32_Premultiplied},
        BoxCase{"halfPixelOffset", {300, 45}, 4, 1, {0.5, 0.5}, QImage::Format_ARGB32_Premultiplied}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

} // namespace
