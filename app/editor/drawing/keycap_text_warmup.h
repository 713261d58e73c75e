#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <chrono>
#include <cstddef>
#include <vector>

class QWidget;

namespace korvane {

class KeycapFace;

// A text as a cap face lays it out: the legend or the short label, its size and the face's size.
struct KeycapText {
    bool label = false;
    QString text;
    int size = 0;
    QSize face;
};

// The texts that `face` shows now.
std::vector<KeycapText> keycapTextsOf(const KeycapFace& face);

// Lays out keycap texts and draws each once off screen, a few per step: caps that then show them
// find their layouts made and their glyphs drawn. Faces built ahead of their first frame are given
// what they will show this way, so that neither the turn that gives them their texts shapes them
// nor their first frame renders the glyphs.
class KeycapTextWarmup {
public:
    // `paintedIn`: a widget of the window the caps paint in, whose pixel format the glyphs are drawn in.
    KeycapTextWarmup(std::vector<KeycapText> texts, const QWidget* paintedIn);

    // The format the texts are drawn in: the window's, ARGB32 premultiplied (a translucent
    // window's) when it has no image of its pixels yet.
    QImage::Format format() const { return canvas_.format(); }
    // What the texts were drawn on, each over the last, from its top-left corner.
    const QImage& canvas() const { return canvas_; }

    // Works until `budget` is spent (at least one text); true once every text is done.
    bool step(std::chrono::microseconds budget);

private:
    std::vector<KeycapText> texts_;
    std::size_t next_ = 0;
    QImage canvas_;
};

} // namespace korvane
