#pragma once

#include "editor/drawing/keycap.h"

#include <QColor>
#include <QPoint>

#include <memory>
#include <optional>

class QDrag;

namespace korvane {

class UiTheme;

// The look of one picker key: the style colour, tinted on a search hit, faded when the search
// hides it, half transparent while hovered; search hits also get a light label background.
QColor pickerKeycapColour(const QColor& styleColour, bool searchHit, bool hiddenBySearch, bool hovered, const UiTheme& theme);
std::optional<QColor> pickerLabelBackground(bool searchHit, const UiTheme& theme);

// One key of the picker, the source of a drag that carries its behavior. Search state and hover
// change the colours of the cap it already has; nothing is created while hovered or dragged.
class PickerKeycap : public Keycap {
    Q_OBJECT

public:
    static constexpr int labelSize = 11;
    static constexpr int legendSize = 11;

    // `style`: the flat look without search or hover.
    PickerKeycap(BehaviorPtr behavior, KeycapStyle style, std::shared_ptr<KeycapTextsSource> texts,
        QWidget* parent = nullptr);

    const KeycapStyle& baseStyle() const { return *baseStyle_; }
    bool searchHit() const { return searchHit_; }
    bool hiddenBySearch() const { return hiddenBySearch_; }
    bool hovered() const { return hovered_; }
    bool dragging() const { return dragging_; }
    QColor colour() const { return style_->colour(); }
    std::optional<QColor> labelBackground() const;

    void setSearchState(bool searchHit, bool hiddenBySearch);

    // The drag of this key, set up but not started: its data, and the cap in its own style as the
    // image, held where the press was so the image starts over the cap.
    QDrag* newDrag(const QPoint& pressPosition);
    // The drag's image: the cap as its own style draws it.
    QPixmap dragImage() const;

signals:
    // Just before the drag runs (it blocks until the drop or the cancel).
    void dragStarted(QDrag* drag);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The arrow keys move the focus to the nearest key of the picker that way.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restyle();
    void runDrag();

    KeycapStylePtr baseStyle_;
    KeycapStylePtr style_;
    bool searchHit_ = false;
    bool hiddenBySearch_ = false;
    bool hovered_ = false;
    bool dragging_ = false;
    std::optional<QPoint> pressPosition_;
};

} // namespace korvane
