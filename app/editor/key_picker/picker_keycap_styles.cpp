/*
 * Fixed looks: one dark, white-bordered style for picker caps of any shape, and the group
 * sections' keycap shape.
 */
#include "editor/key_picker/picker_keycap_styles.h"

namespace korvane {

KeycapStyle pickerKeycapStyle(const KeycapShape& shape)
{
    return KeycapStyle(QColor(0x09, 0x09, 0x09), shape, 4.0, KeycapBorder{Qt::white, 0.2});
}

KeycapShape groupSectionKeycapShape()
{
    return KeycapShape{{45, 45}, 1, 1, 0.1, std::nullopt};
}

} // namespace korvane
