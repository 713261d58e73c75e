#pragma once

#include "model/layout/keycap_shape.h"

#include <QColor>
#include <QMetaObject>
#include <QWidget>

#include <memory>

namespace korvane {

class Keycap;
class KeycapTextsSource;
class KorvaneConfigViewState;
class LayerKeyBehavior;
class LayerKeyIsEdited;
class ProviderContainer;
struct KeyPosition;

// One key of the layer keyboard: its current behavior on a shaded cap, coloured when edited.
// A click opens the key-action dialog; its result edits this key alone. The cap is made once and
// changes in place (hover, edits, loads, another layer), so nothing under the pointer is replaced.
class LayerKeyCell : public QWidget {
    Q_OBJECT

public:
    static inline const QColor idleColour{0x2a, 0x2a, 0x2a};

    LayerKeyCell(ProviderContainer& container, const KeyPosition& keyPosition, KeycapShape shape,
        std::shared_ptr<KeycapTextsSource> texts, QWidget* parent = nullptr);
    ~LayerKeyCell() override;

    KeyPosition keyPosition() const;
    // Shows the same key of another layer: the cell follows that key's providers from now on.
    void setLayer(int layer);
    bool hovered() const { return hovered_; }
    // A picker key is being dragged over the cell.
    bool dragOver() const { return dragOver_; }
    // The one cap of this cell; hidden while the loaded layers lack the key.
    Keycap* keycap() const { return keycap_; }
    QColor capColour() const;
    // Its name for assistive technology: the layer, the key's index and what its cap shows.
    QString accessibleText() const;

    // What a click does; public so that tests and the keyboard focus path share it.
    void openKeyActionDialog();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void watchKey();
    void showBehavior();
    void showColour();
    void setHovered(bool hovered);
    void setDragOver(bool dragOver);

    ProviderContainer& container_;
    // Kept as numbers: moc cannot read the position header.
    int layer_;
    const int index_;
    const KeycapShape shape_;
    std::shared_ptr<KeycapTextsSource> texts_;
    std::shared_ptr<LayerKeyBehavior> behavior_;
    std::shared_ptr<LayerKeyIsEdited> edited_;
    QMetaObject::Connection behaviorChanged_;
    QMetaObject::Connection editedChanged_;
    bool hovered_ = false;
    bool pressed_ = false;
    bool dragOver_ = false;
    Keycap* keycap_ = nullptr;
};

} // namespace korvane
