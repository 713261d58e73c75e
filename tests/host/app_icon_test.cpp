// The icons the install puts into the hicolor theme: every size is the drawn icon at that size,
// and the scalable one draws the same icon.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <string>

namespace {

QString iconPath(const QString& size, const QString& extension)
{
    const char* source = std::getenv("KORVANE_SOURCE_DIR");
    return QString::fromUtf8(source ? source : ".") + "/assets/icon/hicolor/" + size + "/apps/com.korvane.KorvaneTool."
        + extension;
}

// The mean difference of two images of one size, over all channels (premultiplied), from 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (x.width() * x.height() * 4.0);
}

} // namespace

TEST(AppIcon, EverySizeAndTheScalableIconDrawTheSameIcon)
{
    QSvgRenderer scalable(iconPath("scalable", "svg"));
    ASSERT_TRUE(scalable.isValid());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QString name = QString::number(size) + "x" + QString::number(size);
        const QImage drawn(iconPath(name, "png"));
        ASSERT_EQ(drawn.size(), QSize(size, size));
        QImage rendered(size, size, QImage::Format_RGBA8888);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        scalable.render(&painter);
        painter.end();
        // Edges are smoothed a little differently; the shapes and colours are the same.
        EXPECT_LT(meanDifference(drawn, rendered), 4.0);
        // Orange between the square's left edge and the keycap, in both.
        EXPECT_EQ(drawn.pixelColor(size / 8, size / 2), QColor(0xF7, 0x63, 0x0C));
        EXPECT_EQ(rendered.pixelColor(size / 8, size / 2), QColor(0xF7, 0x63, 0x0C));
    }
}
