#pragma once

#include <QFont>
#include <QRectF>
#include <QStaticText>

#include <cstddef>
#include <memory>
#include <vector>

class QPainter;

namespace korvane {

// A keycap text laid out once for its box: the lines ready to draw, shared by every cap that shows
// the same text in the same font and box. Painting only draws the prepared lines.
class KeycapTextLayout {
public:
    struct Line {
        QStaticText text;
        QPointF topLeft;
    };

    // The legend centred in `box`: at most four lines, the last one cut with an ellipsis.
    static std::shared_ptr<const KeycapTextLayout> legend(const QString& text, int size, const QSizeF& box);
    // The short label at the top-left corner, wrapped within the box; bounds() is its background.
    static std::shared_ptr<const KeycapTextLayout> label(const QString& text, int size, const QSizeF& box);

    const QFont& font() const { return font_; }
    const std::vector<Line>& lines() const { return lines_; }
    const QRectF& bounds() const { return bounds_; }

    void draw(QPainter& painter) const;

    // How many layouts have been made rather than found: a turn that makes none shaped no text.
    static std::size_t made();

private:
    friend struct KeycapTextLayoutBuilder;

    QFont font_;
    std::vector<Line> lines_;
    QRectF bounds_;
};

} // namespace korvane
