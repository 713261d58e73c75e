#pragma once

#include "shell/window/window_manager.h"

#include <QWidget>

namespace korvane {

// The frame of both start-up views. While it is shown, closing the window ends the process at
// once with code 0: there is nothing yet to lose, so nothing is asked.
class StartupScaffold : public QWidget, public WindowListener {
    Q_OBJECT

public:
    StartupScaffold(QWidget* child, WindowManager& windowManager, QWidget* parent = nullptr);
    ~StartupScaffold() override;

    QWidget* child() const { return child_; }
    // The window's caption row; none on macOS, whose title bar keeps its own buttons.
    QWidget* caption() const { return caption_; }
    void onWindowClose() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* child_;
    QWidget* caption_ = nullptr;
    WindowManager& windowManager_;
};

} // namespace korvane
