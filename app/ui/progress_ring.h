#pragma once

#include <QWidget>

#include <utility>

class QVariantAnimation;

namespace korvane {

// The control set's indeterminate progress ring: an arc in the accent colour that runs round and
// grows and shrinks as it goes, while something of unknown length is under way. It turns only
// while shown.
class ProgressRing : public QWidget {
    Q_OBJECT

public:
    static constexpr int cycleMs = 2000;
    static constexpr int diameter = 32;
    static constexpr qreal strokeWidth = 4.5;

    explicit ProgressRing(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(diameter, diameter); }
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where in its cycle the arc is, 0 to 1.
    qreal phase() const { return phase_; }
    bool turning() const;
    // The arc at a phase: its start and its length, in degrees counter-clockwise from three o'clock.
    static std::pair<qreal, qreal> arcAt(qreal phase);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal phase_ = 0;
    QVariantAnimation* turning_;
};

} // namespace korvane
