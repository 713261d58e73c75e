#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class QWidget;

namespace korvane {

// Thin invisible strips along the edges and corners of a window without a frame of the system:
// they show the resize cursors, and a press hands the resize to the window system, which keeps
// the window's minimum size. Hidden while the window is maximised or full screen.
class WindowResizeGrips : public QObject {
    Q_OBJECT

public:
    static constexpr int thickness = 5;
    static constexpr int corner = 10;
    using StartResize = std::function<void(Qt::Edges)>;

    WindowResizeGrips(QWidget* window, StartResize startResize);

    // In the order left, right, top, bottom, top-left, top-right, bottom-left, bottom-right.
    const std::array<QWidget*, 8>& grips() const { return grips_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QWidget> window_;
    std::array<QWidget*, 8> grips_{};
};

} // namespace korvane
