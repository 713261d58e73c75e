#include "editor/drawing/keycap_face.h"
#include "editor/drawing/keycap_text_layout.h"
#include "editor/drawing/keycap_text_warmup.h"

#include <QBackingStore>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace korvane {
namespace {

bool anyInk(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0 && (argb.pixel(x, y) & 0xffffff) != 0)
                return true;
    return false;
}

struct WarmupCase {
    const char* name;
    bool shown;
    const char* legend; // a text of its own: no other test has laid it out
};

// The warm-up lays out the texts of faces built ahead and draws their glyphs before the faces first
// paint: in the window's own pixel format (glyphs are kept per kind of target; the main window is
// translucent, ARGB32 premultiplied, the format taken before the window has pixels), so that the
// faces' first frame lays out nothing and finds the glyphs drawn.
TEST(KeycapTextWarmup, DrawsTheFacesTextsInTheWindowsFormatBeforeTheyPaint)
{
    const WarmupCase cases[] = {
        {"a shown window", true, "Warm Shown"},
        {"a window not shown yet", false, "Warm Hidden"},
    };
    for (const WarmupCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.resize(200, 120);
        KeycapOptions options;
        KeycapContent content;
        content.legend = c.legend;
        content.showLabel = true;
        content.label = std::string(c.legend) + " label";
        // Built ahead: hidden, laid out by nobody yet.
        auto* face = new KeycapFace(content, options, &window);
        face->hide();
        face->setGeometry(10, 10, 54, 54);
        QImage::Format expected = QImage::Format_ARGB32_Premultiplied;
        if (c.shown) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            expected = static_cast<QImage*>(window.backingStore()->paintDevice())->format();
        }

        const std::vector<KeycapText> texts = keycapTextsOf(*face);
        ASSERT_EQ(texts.size(), 2u);
        const std::size_t before = KeycapTextLayout::made();
        KeycapTextWarmup warmup(texts, face);
        EXPECT_EQ(warmup.format(), expected);
        EXPECT_FALSE(anyInk(warmup.canvas()));
        int steps = 0;
        while (!warmup.step(std::chrono::microseconds(0)))
            ASSERT_LT(++steps, 10) << "a step does at least one text";
        EXPECT_EQ(KeycapTextLayout::made(), before + texts.size()) << "each text laid out";
        EXPECT_TRUE(anyInk(warmup.canvas())) << "their glyphs drawn";

        // The face's first layout and paint find the texts laid out.
        const std::size_t warmed = KeycapTextLayout::made();
        const QPixmap painted = face->grab();
        EXPECT_EQ(painted.size(), QSize(54, 54));
        EXPECT_EQ(KeycapTextLayout::made(), warmed);
    }
}

} // namespace
} // namespace korvane
