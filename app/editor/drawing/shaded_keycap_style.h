#pragma once

#include "editor/drawing/keycap_style.h"

namespace korvane {

// How much darker the face and the rim of a shaded cap are: light caps get deeper shades.
struct KeycapShadeAmounts {
    double face = 0;
    double rim = 0;
};

// 0.21 R + 0.72 G + 0.07 B of the colour (channels 0..1).
double keycapLuminance(const QColor& colour);
KeycapShadeAmounts keycapShadeAmounts(const QColor& colour);
// The colour with its HSL lightness lowered by `amount`, clamped to 0..1; alpha kept.
QColor shadeColour(const QColor& colour, double amount);

// A cap with a rim: the whole outline in a diagonal gradient to the rim shade, and a face
// scaled to 0.85 about the centre in a horizontal gradient from the face shade.
class ShadedKeycapStyle : public KeycapStyle {
public:
    static constexpr double faceScale = 0.85;

    using KeycapStyle::KeycapStyle;

    QColor faceShade() const { return shadeColour(colour(), keycapShadeAmounts(colour()).face); }
    QColor rimShade() const { return shadeColour(colour(), keycapShadeAmounts(colour()).rim); }

    void paintBackground(QPainter& painter, const QSizeF& box) const override;
    bool shaded() const override { return true; }
};

} // namespace korvane
