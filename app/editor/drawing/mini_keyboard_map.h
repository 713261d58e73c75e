#pragma once

#include "model/layout/korvane_layout_ui_config.h"

#include <QColor>
#include <QWidget>

namespace korvane {

class KeyboardLayoutView;
class KeycapBox;
struct KeyPosition;

// A small overview of the model's keyboard with the edited key in the accent colour.
// Only the position's index counts; the layer plays no part. The keys react to nothing.
class MiniKeyboardMap : public QWidget {
    Q_OBJECT

public:
    static constexpr int inset = 8;
    static constexpr double keyRadius = 2;
    static constexpr double borderWidth = 0.5;

    // Highlights in the theme's accent colour and follows it when it changes.
    MiniKeyboardMap(const KorvaneLayoutUiConfig& uiConfig, const KeyPosition& keyPosition, QWidget* parent = nullptr);
    MiniKeyboardMap(const KorvaneLayoutUiConfig& uiConfig, const KeyPosition& keyPosition, QColor accent,
        QWidget* parent = nullptr);

    // The theme's accent changed: the highlighted key follows.
    void setAccentColour(const QColor& accent);

    int keyIndex() const { return keyIndex_; }
    KeyboardLayoutView* layoutView() const { return view_; }
    // The colour a key of this index is drawn in.
    QColor keyColour(int index) const;

private:
    KeycapBox* buildKey(QWidget* parent, int index, const KeycapShape& shape) const;

    int keyIndex_;
    QColor accent_;
    KeyboardLayoutView* view_;
};

} // namespace korvane
