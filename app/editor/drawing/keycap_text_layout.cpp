/*
 * Lays out keycap legends and labels once for each distinct text, font and box, and hands out
 * shared, immutable layouts from one program-wide cache. legend() and label() choose the font and
 * call the builder. The builder returns a cached layout when one matches; otherwise it builds one.
 * A legend shrinks its font until its words fit, then is centred; a label takes its rect and lines
 * from the face helpers. Every line is a QStaticText prepared with the layout's final font, so
 * draw() only sets that font and paints each line at its stored offset.
 */
#include "editor/drawing/keycap_text_layout.h"

#include "editor/drawing/keycap_face.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace korvane {

namespace {

enum class TextKind { legend,
    label };

// The font is compared by its key string, so two QFonts with the same description share a layout;
// the box is part of the key, so the same text on a cap of another size is laid out again.
struct LayoutKey {
    TextKind kind;
    QString text;
    QString font;
    QSizeF box;

    bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& key) const
    {
        // Hashes exactly the fields operator== compares, so equal keys always land in the same
        // bucket.
        return qHashMulti(0, static_cast<int>(key.kind), key.text, key.font, key.box.width(), key.box.height());
    }
};

// A keyboard shows a few hundred distinct texts; the bound only guards against unbounded growth.
constexpr std::size_t maxCachedLayouts = 4096;

using LayoutCache = std::unordered_map<LayoutKey, std::shared_ptr<const KeycapTextLayout>, LayoutKeyHash>;

LayoutCache& cache()
{
    // A single cache for the whole program, built on the first call.
    static LayoutCache layouts;
    return layouts;
}

// Counts builds only, not cache hits; made() reports it and nothing here resets it.
std::size_t madeLayouts = 0;

// A legend with a word wider than its cap is drawn smaller rather than broken inside the word
// ("Comm" / "and"), down to half its size; below that the word breaks after all.
constexpr double smallestLegendShare = 0.5;
// Floor for a shrunk legend, in pixels: size 16 may shrink to max(7, ceil(8)) = 8, but size 12
// only to 7, not 6.
constexpr int smallestLegendPixels = 7;

QStaticText preparedLine(const QString& text, const QFont& font)
{
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    line.setPerformanceHint(QStaticText::AggressiveCaching);
    // Prepared for the layout's own font, which is why draw() sets font_ before painting the
    // lines.
    line.prepare(QTransform(), font);
    return line;
}

} // namespace

// Built here, where the key's parts are known; the constructor stays private to the class.
struct KeycapTextLayoutBuilder {
    static std::shared_ptr<const KeycapTextLayout> cached(
        TextKind kind, const QString& text, const QFont& font, const QSizeF& box)
    {
        LayoutKey key{kind, text, font.key(), box};
        auto& layouts = cache();
        if (auto found = layouts.find(key); found != layouts.end())
            return found->second;
        // At the bound the whole cache is dropped at once; layouts already handed out stay alive
        // through their shared_ptr.
        if (layouts.size() >= maxCachedLayouts)
            layouts.clear();
        ++madeLayouts;
        auto built = std::make_shared<KeycapTextLayout>();
        built->font_ = font;
        if (kind == TextKind::legend)
            layOutLegend(*built, text, box);
        else
            layOutLabel(*built, text, box);
        layouts.emplace(std::move(key), built);
        return built;
    }

    static void layOutLegend(KeycapTextLayout& layout, const QString& text, const QSizeF& box)
    {
        const int size = layout.font_.pixelSize();
        const int smallest = std::max(smallestLegendPixels, static_cast<int>(std::ceil(size * smallestLegendShare)));
        // Each pass tests the current size and steps down one pixel only if the words still don't
        // fit. The font ends at the largest fitting size down to `smallest`, or at `smallest`. A
        // size already below the floor (say 6) is left as it is.
        for (int smaller = size - 1; smaller >= smallest && !legendWordsFit(text, layout.font_, box.width()); --smaller)
            layout.font_.setPixelSize(smaller);
        const double lineHeight = QFontMetricsF(layout.font_).height();
        // No more lines than the cap is high: a line past its edge would be cut through its glyphs.
        const int fitting = std::clamp(static_cast<int>(box.height() / lineHeight), 1, keycapLegendMaxLines);
        const QStringList lines = layoutLegendLines(text, layout.font_, box.width(), fitting);
        // Centres the block of lines vertically; `top` goes negative when the lines are taller
        // than the box.
        double top = (box.height() - lineHeight * lines.size()) / 2;
        for (const QString& text : lines) {
            QStaticText line = preparedLine(text, layout.font_);
            const double left = (box.width() - line.size().width()) / 2;
            layout.lines_.push_back({line, QPointF(left, top)});
            // bounds_ starts as a null rect, and uniting with a null rect yields the other, so
            // bounds_ grows to exactly cover the drawn lines.
            layout.bounds_ |= QRectF(QPointF(left, top), QSizeF(line.size().width(), lineHeight));
            top += lineHeight;
        }
    }

    static void layOutLabel(KeycapTextLayout& layout, const QString& text, const QSizeF& box)
    {
        layout.bounds_ = keycapLabelRect(text, layout.font_, box);
        const double lineHeight = QFontMetricsF(layout.font_).height();
        QPointF topLeft = layout.bounds_.topLeft();
        // Label lines stack down from the label rect's top-left, one font height apart, with no
        // centring.
        for (const QString& line : layoutLabelLines(text, layout.font_, box)) {
            layout.lines_.push_back({preparedLine(line, layout.font_), topLeft});
            topLeft.ry() += lineHeight;
        }
    }
};

std::shared_ptr<const KeycapTextLayout> KeycapTextLayout::legend(const QString& text, int size, const QSizeF& box)
{
    return KeycapTextLayoutBuilder::cached(TextKind::legend, text, keycapLegendFont(size), box);
}

std::shared_ptr<const KeycapTextLayout> KeycapTextLayout::label(const QString& text, int size, const QSizeF& box)
{
    return KeycapTextLayoutBuilder::cached(TextKind::label, text, keycapLabelFont(size), box);
}

std::size_t KeycapTextLayout::made()
{
    return madeLayouts;
}

void KeycapTextLayout::draw(QPainter& painter) const
{
    painter.setFont(font_);
    for (const Line& line : lines_)
        painter.drawStaticText(line.topLeft, line.text);
}

} // namespace korvane
