#include "editor/drawing/keycap_text_warmup.h"

#include "editor/drawing/keycap_face.h"
#include "editor/drawing/keycap_text_layout.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>

namespace korvane {

std::vector<KeycapText> keycapTextsOf(const KeycapFace& face)
{
    // As the face lays its texts out.
    const KeycapContent& content = face.content();
    std::vector<KeycapText> texts;
    if (content.showLabel && !content.label.empty())
        texts.push_back({true, QString::fromStdString(content.label), face.options().labelSize, face.size()});
    if (!content.hasWarning && !content.legend.empty())
        texts.push_back({false, QString::fromStdString(content.legend), face.options().legendSize, face.size()});
    return texts;
}

KeycapTextWarmup::KeycapTextWarmup(std::vector<KeycapText> texts, const QWidget* paintedIn)
    : texts_(std::move(texts))
{
    QSize largest(1, 1);
    for (const KeycapText& text : texts_)
        largest = largest.expandedTo(text.face);
    // The window's own format: the raster engine keeps glyphs per kind of target (subpixel ones
    // for an opaque one, grey for one with alpha). The main window is translucent. A glyph outside
    // the canvas is not drawn.
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    QBackingStore* store = paintedIn ? paintedIn->window()->backingStore() : nullptr;
    if (QPaintDevice* pixels = store ? store->paintDevice() : nullptr; pixels && pixels->devType() == QInternal::Image)
        format = static_cast<const QImage*>(pixels)->format();
    canvas_ = QImage(largest, format);
    canvas_.fill(Qt::transparent);
}

bool KeycapTextWarmup::step(std::chrono::microseconds budget)
{
    QElapsedTimer clock;
    clock.start();
    QPainter painter(&canvas_);
    // As a cap face paints its texts.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    while (next_ < texts_.size()) {
        const KeycapText& text = texts_[next_++];
        if (!text.text.isEmpty() && !text.face.isEmpty()) {
            const QSizeF box(text.face);
            (text.label ? KeycapTextLayout::label(text.text, text.size, box) : KeycapTextLayout::legend(text.text, text.size, box))
                ->draw(painter);
        }
        if (clock.nsecsElapsed() / 1000 >= budget.count())
            break;
    }
    return next_ >= texts_.size();
}

} // namespace korvane
