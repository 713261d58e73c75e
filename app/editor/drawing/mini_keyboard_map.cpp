/*
 * Shows a miniature of the keyboard layout that ignores the mouse. The key at the position's index
 * is filled in an accent colour and every other key in white. The layout view calls buildKey for
 * each key, which takes its fill from keyColour. The constructor that follows the theme delegates
 * to the one taking an explicit colour, then connects theme changes to setAccentColour, which
 * restyles only the highlighted key.
 */
#include "editor/drawing/mini_keyboard_map.h"

#include "editor/drawing/keyboard_layout_view.h"
#include "editor/drawing/keycap_box.h"
#include "editor/drawing/keycap_style.h"
#include "model/edit/key_position.h"
#include "ui/ui_theme.h"

#include <QVBoxLayout>

namespace korvane {

MiniKeyboardMap::MiniKeyboardMap(
    const KorvaneLayoutUiConfig& uiConfig, const KeyPosition& keyPosition, QColor accent, QWidget* parent)
    : QWidget(parent)
    , keyIndex_(keyPosition.index)
    , accent_(accent)
{
    // Mouse events pass through to whatever lies beneath the map.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The builder lambda runs while the view is made, after keyIndex_ and accent_ are set in the
    // initialiser list, so keyColour already reads valid values.
    view_ = new KeyboardLayoutView(
        uiConfig.layout, QSizeF(uiConfig.miniSize.width, uiConfig.miniSize.height),
        [this](QWidget* area, int index, const KeycapShape& shape) { return buildKey(area, index, shape); },
        uiConfig.miniKeycapShape, std::nullopt, LayoutInsets{}, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->addWidget(view_);
}

MiniKeyboardMap::MiniKeyboardMap(const KorvaneLayoutUiConfig& uiConfig, const KeyPosition& keyPosition, QWidget* parent)
    : MiniKeyboardMap(uiConfig, keyPosition, UiTheme::current().accent(), parent)
{
    connect(&UiTheme::current(), &UiTheme::changed, this, [this] { setAccentColour(UiTheme::current().accent()); });
}

void MiniKeyboardMap::setAccentColour(const QColor& accent)
{
    // An unchanged colour triggers no restyle.
    if (accent == accent_) {
        return;
    }
    accent_ = accent;
    // Only the highlighted key changes colour; the keys stay.
    if (auto* key = dynamic_cast<KeycapBox*>(view_->keyView(keyIndex_))) {
        const KeycapStyle& style = key->style();
        // Keeps the cap's shape, radius and border; only its colour is replaced.
        key->setStyle(makeKeycapStyle<KeycapStyle>(accent_, style.shape(), style.radius(), style.border()));
    }
}

QColor MiniKeyboardMap::keyColour(int index) const
{
    return index == keyIndex_ ? accent_ : QColor(Qt::white);
}

KeycapBox* MiniKeyboardMap::buildKey(QWidget* parent, int index, const KeycapShape& shape) const
{
    auto style = makeKeycapStyle<KeycapStyle>(keyColour(index), shape, keyRadius, KeycapBorder{Qt::black, borderWidth});
    auto* key = new KeycapBox(std::move(style), nullptr, parent);
    key->setAttribute(Qt::WA_TransparentForMouseEvents);
    return key;
}

} // namespace korvane
