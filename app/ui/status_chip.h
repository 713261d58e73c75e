#pragma once

#include <QIcon>
#include <QWidget>

namespace korvane {

// A pill tinted with `color`: an icon and a short label.
class StatusChip : public QWidget {
    Q_OBJECT

public:
    StatusChip(const QIcon& icon, const QString& label, const QColor& color, QWidget* parent = nullptr);

    QString label() const { return label_; }
    QColor color() const { return color_; }
    // The label's colour: `color`'s hue, as light or dark as it takes to read on the chip's fill
    // over a card of the current theme (a contrast of at least 4.5:1).
    QColor textColor() const;
    // The chip's face: `color` at 15 % over a card of the current theme.
    QColor fill() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    QIcon icon_;
    QString label_;
    QColor color_;
    // Worked out once for each theme, not at every paint.
    mutable QColor text_;
    mutable int textForDark_ = -1;
};

} // namespace korvane
