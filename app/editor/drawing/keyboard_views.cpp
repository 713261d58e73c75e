/*
 * Builds layout views for a layer keyboard from a model's UI configuration and for a key picker
 * from fixed values.
 */
#include "editor/drawing/keyboard_views.h"

#include "model/layout/korvane_layout_ui_config.h"

namespace korvane {

KeyboardLayoutView* newLayerKeyboardView(const KorvaneLayoutUiConfig& uiConfig, KeyboardLayoutView::KeyBuilder keyBuilder,
    QWidget* parent, KeyboardLayoutView::Keys keys)
{
    return new KeyboardLayoutView(uiConfig.layout, QSizeF(uiConfig.size.width, uiConfig.size.height),
        std::move(keyBuilder), uiConfig.keycapShape, uiConfig.framePainer, uiConfig.padding, parent, keys);
}

KeycapShape pickerKeycapTemplate()
{
    // The picker keycap template, 40 by 40, made anew on each call.
    return KeycapShape{{40, 40}, 1, 1, 0.1, std::nullopt};
}

KeyboardLayoutView* newPickerKeyboardView(const KeyboardLayout& pickerLayout, KeyboardLayoutView::KeyBuilder keyBuilder,
    QWidget* parent, KeyboardLayoutView::Keys keys)
{
    // Picker views get no frame painter, so paintEvent draws nothing behind the keys, and default
    // insets for the padding.
    return new KeyboardLayoutView(pickerLayout, QSizeF(pickerKeyboardSize.width, pickerKeyboardSize.height),
        std::move(keyBuilder), pickerKeycapTemplate(), std::nullopt, LayoutInsets{}, parent, keys);
}

} // namespace korvane
