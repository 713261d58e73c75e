#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace korvane {

// The control set's icons, named by their code point in the icon font the design uses. No such
// font ships here, so each glyph is drawn as a path of its own.
enum class IconGlyph : char16_t {
    search = 0xE721,
    warning = 0xE7BA,
    deleteBin = 0xE74D,
    arrowRight = 0xF7A1,
};

QPixmap iconGlyphPixmap(IconGlyph glyph, const QColor& color, int size);
QIcon iconGlyphIcon(IconGlyph glyph, const QColor& color, int size);

// A label that shows one glyph; `glyph()` tells tests which.
class IconGlyphLabel : public QLabel {
    Q_OBJECT

public:
    IconGlyphLabel(IconGlyph glyph, const QColor& color, int size, QWidget* parent = nullptr);
    IconGlyph glyph() const { return glyph_; }
    QColor color() const { return color_; }

private:
    IconGlyph glyph_;
    QColor color_;
};

} // namespace korvane
