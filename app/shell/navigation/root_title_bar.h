#pragma once

#include <QWidget>

namespace korvane {

class WindowManager;

// The shell's 32 high bar: the whole bar drags the window and a double click maximises or
// restores it; `actions` sit at its right edge.
class RootTitleBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int height = 32;

    RootTitleBar(WindowManager& windowManager, QWidget* title, QWidget* actions, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    WindowManager& windowManager_;
};

} // namespace korvane
