#pragma once

#include "shell/settings/accent_color_swatch.h"
#include "ui/colour_contrast.h"

#include <QAbstractButton>

namespace korvane {

// One predefined accent colour: 40 x 40, its normal shade, light while pressed, lighter while
// hovered; the chosen one carries a check mark in black or white, whichever reads on it.
class AccentColorButton : public QAbstractButton {
    Q_OBJECT

public:
    AccentColorButton(AccentColorType color, QWidget* parent = nullptr);

    AccentColorType color() const { return color_; }
    bool marked() const { return marked_; }
    void setMarked(bool marked);
    // The colour of the check mark: black on light swatches, white on dark ones.
    QColor checkMarkColor() const;
    QColor fillColor() const;

    QSize sizeHint() const override { return {44, 44}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    AccentColorType color_;
    AccentColorSwatch swatch_;
    bool marked_ = false;
    bool hovered_ = false;
};

} // namespace korvane
