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
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    QIcon icon_;
    QString label_;
    QColor color_;
};

} // namespace korvane
