/*
 * Builds the look of macro step keycaps: a wide 360 x 35 unit or a square 50 x 50 one, each with
 * an opaque style and a half-opaque hover style. The four step styles and the string-key-press
 * style are made once, on first use, and handed out by reference, so every caller shares the same
 * objects.
 */
#include "editor/macro_editor/macro_step_keycaps.h"

#include "editor/drawing/keycap_box.h"

namespace korvane {

namespace {

KeycapShape stepShape(bool wide)
{
    return KeycapShape{.unitSize = wide ? LayoutSize{360, 35} : LayoutSize{50, 50}, .width = 1, .height = 1, .spacing = 0.1};
}

KeycapStylePtr stepStyle(bool wide, bool hovered)
{
    // A hover only halves the alpha; the shape, the 4.0 radius and the white border stay the same.
    QColor colour = macroStepColour;
    if (hovered)
        colour.setAlphaF(0.5);
    return makeKeycapStyle<KeycapStyle>(colour, stepShape(wide), 4.0, KeycapBorder{Qt::white, 0.2});
}

} // namespace

bool isWideMacroStep(BehaviorType type)
{
    switch (type) {
    case BehaviorType::macroTap:
    case BehaviorType::macroPress:
    case BehaviorType::macroRelease:
    case BehaviorType::macroTapTime:
    case BehaviorType::macroWaitTime:
    case BehaviorType::macroPauseForRelease:
        return true;
    default:
        return false;
    }
}

const KeycapStylePtr& macroStepKeycapStyle(bool wide, bool hovered)
{
    // Indexed as [wide][hovered]; a wide cap without hover is styles[1][0].
    static const KeycapStylePtr styles[2][2] = {
        {stepStyle(false, false), stepStyle(false, true)},
        {stepStyle(true, false), stepStyle(true, true)},
    };
    return styles[wide ? 1 : 0][hovered ? 1 : 0];
}

KeycapOptions macroStepKeycapOptions(bool wide)
{
    return KeycapOptions{.textColor = Qt::white,
        .labelSize = 12,
        .legendSize = wide ? 14 : 18,
        .labelBackground = std::nullopt,
        .hideModifierMarker = false,
        .showTooltip = true};
}

QSize macroStepKeycapSize(bool wide)
{
    const LayoutSize size = stepShape(wide).pixelSize();
    return keycapWidgetSize(QSizeF(size.width, size.height));
}

const KeycapStylePtr& stringKeyPressKeycapStyle()
{
    // Same colour and square shape as a step style, but made without a border argument.
    static const KeycapStylePtr style = makeKeycapStyle<KeycapStyle>(macroStepColour, stepShape(false), 4.0);
    return style;
}

} // namespace korvane
