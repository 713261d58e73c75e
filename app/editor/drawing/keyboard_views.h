#pragma once

#include "editor/drawing/keyboard_layout_view.h"

namespace korvane {

struct KorvaneLayoutUiConfig;

// The three drawings built on the layout view, each with its own fixed values.

// The layer keyboard of the keymap page: the model's full drawing with the case behind the keys.
KeyboardLayoutView* newLayerKeyboardView(const KorvaneLayoutUiConfig& uiConfig, KeyboardLayoutView::KeyBuilder keyBuilder,
    QWidget* parent = nullptr, KeyboardLayoutView::Keys keys = KeyboardLayoutView::Keys::now);

// A key picker keyboard (the ANSI or the ISO/JIS picker layout): 930 x 270, 40-px keys, no case.
inline constexpr LayoutSize pickerKeyboardSize{930, 270};
KeycapShape pickerKeycapTemplate();
KeyboardLayoutView* newPickerKeyboardView(const KeyboardLayout& pickerLayout, KeyboardLayoutView::KeyBuilder keyBuilder,
    QWidget* parent = nullptr, KeyboardLayoutView::Keys keys = KeyboardLayoutView::Keys::now);

} // namespace korvane
