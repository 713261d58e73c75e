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
    info = 0xE946,
    error = 0xE783,
    checkMark = 0xE73E,
    edit = 0xE70F,
    deleteBin = 0xE74D,
    arrowRight = 0xF7A1,
    more = 0xE712,
    save = 0xE74E,
    openFile = 0xE8E5,
    document = 0xE8A5,
    preset = 0xE8F1,
    keyboard = 0xE765,
    layers = 0xE81E,
    upload = 0xE898,
    download = 0xE896,
    undo = 0xE7A7,
    reset = 0xE72C,
    sync = 0xE895,
    chromeMinimize = 0xE921,
    chromeMaximize = 0xE922,
    chromeRestore = 0xE923,
    chromeClose = 0xE8BB,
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
