#pragma once

#include "model/layout/frame_canvas.h"
#include "model/layout/keyboard_frame_painter.h"

#include <QColor>
#include <QPainterPath>
#include <QSizeF>

class QPainter;

namespace korvane {

// The frame outline as a Qt path: lines as they are, each quarter arc about the centre its turn gives.
QPainterPath toPainterPath(const FramePath& path);
QColor colourFromArgb(std::uint32_t argb);

// Lets the keyboard frame painter draw through a QPainter.
class PainterFrameCanvas : public FrameCanvas {
public:
    explicit PainterFrameCanvas(QPainter& painter)
        : painter_(painter)
    {
    }

    void save() override;
    void restore() override;
    void fillPath(const FramePath& path, std::uint32_t argb) override;
    void strokePath(const FramePath& path, const FrameStroke& stroke) override;

private:
    QPainter& painter_;
};

// Paints the case of the layer keyboard behind its keys.
void paintKeyboardFrame(const KeyboardFramePainter& framePainter, QPainter& painter, const QSizeF& size);

} // namespace korvane
