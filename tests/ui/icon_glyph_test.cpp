#include "ui/icon_glyph.h"

#include <QImage>
#include <QPixmapCache>
#include <gtest/gtest.h>

using namespace korvane;

namespace {
QImage drawn(IconGlyph glyph, const QColor& color, int size)
{
    return iconGlyphPixmap(glyph, color, size).toImage();
}
} // namespace

// A glyph asked for again is the one already drawn (the same pixmap, not a copy drawn anew); one
// of another colour or size is drawn for itself.
TEST(IconGlyph, AGlyphAskedForAgainIsTheOneAlreadyDrawn)
{
    QPixmapCache::clear();
    const QPixmap first = iconGlyphPixmap(IconGlyph::chromeClose, Qt::black, 10);
    EXPECT_EQ(iconGlyphPixmap(IconGlyph::chromeClose, Qt::black, 10).cacheKey(), first.cacheKey());

    struct Other {
        IconGlyph glyph;
        QColor color;
        int size;
    };
    for (const Other& other : {Other{IconGlyph::chromeMinimize, Qt::black, 10}, Other{IconGlyph::chromeClose, Qt::white, 10},
             Other{IconGlyph::chromeClose, QColor(0, 0, 0, 0x80), 10}, Other{IconGlyph::chromeClose, Qt::black, 12}}) {
        const QPixmap pixmap = iconGlyphPixmap(other.glyph, other.color, other.size);
        EXPECT_NE(pixmap.cacheKey(), first.cacheKey()) << int(other.glyph) << " " << other.size;
        EXPECT_NE(pixmap.toImage(), first.toImage()) << int(other.glyph) << " " << other.size;
    }
}

// What the cache hands out is what drawing anew gives, also once the cache has been emptied.
TEST(IconGlyph, TheCachedGlyphIsTheDrawnOne)
{
    QPixmapCache::clear();
    const QImage cold = drawn(IconGlyph::search, QColor(0x1a, 0x1a, 0x1a), 16);
    const QImage warm = drawn(IconGlyph::search, QColor(0x1a, 0x1a, 0x1a), 16);
    QPixmapCache::clear();
    EXPECT_EQ(warm, cold);
    EXPECT_EQ(drawn(IconGlyph::search, QColor(0x1a, 0x1a, 0x1a), 16), cold);
}
