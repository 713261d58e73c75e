#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>

namespace korvane {

class WindowManager;

// The window's one title row, 32 high: `leading` (the menu bar) at its start, `actions` at its
// end, `title` centred on the whole row. The rest of the row is the drag area: dragging
// moves the window and a double click maximises or restores it.
class RootTitleBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int height = 32;

    RootTitleBar(WindowManager& windowManager, QWidget* title, QWidget* actions, QWidget* leading = nullptr,
        QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeTitle();

    WindowManager& windowManager_;
    QWidget* title_ = nullptr;
    QWidget* leading_ = nullptr;
    QWidget* actions_ = nullptr;
    // Where the left button went down, until the pointer moves off far enough to drag.
    std::optional<QPoint> pressedAt_;
};

} // namespace korvane
