/*
 * Builds the keycaps shown in the key-action dialog; all of them share one style object and one
 * set of options.
 */
#include "editor/key_action/key_action_keycap.h"

#include "editor/drawing/keycap_content.h"

namespace korvane {

const KeycapStylePtr& keyActionKeycapStyle()
{
    // Made on the first call and then shared by every keycap that this function's callers build.
    static const KeycapStylePtr style = makeKeycapStyle<KeycapStyle>(QColor(0x09, 0x09, 0x09),
        KeycapShape{.unitSize = {45, 45}, .width = 1, .height = 1, .spacing = 0.1}, 4.0, KeycapBorder{Qt::white, 0.2});
    return style;
}

KeycapOptions keyActionKeycapOptions()
{
    return KeycapOptions{.textColor = Qt::white,
        .labelSize = 12,
        .legendSize = 14,
        .labelBackground = std::nullopt,
        .hideModifierMarker = false,
        .showTooltip = false};
}

Keycap* newKeyActionKeycap(const BehaviorPtr& behavior, const KeyNameMap& keys, const KorvaneSpec* spec,
    QWidget* parent)
{
    // The behavior must not be null, because its content is computed from *behavior.
    return new Keycap(behavior, keyActionKeycapStyle(), keyActionKeycapOptions(),
        keycapContentOf(*behavior, keys, spec), parent);
}

} // namespace korvane
