#pragma once

#include <QPointer>
#include <QWidget>

class QToolButton;

namespace korvane {

class WindowManager;

// Minimise, maximise (restore while maximised) and close of a window without a title bar of the
// system, 138 x 32. Close goes through the window's close, so close prevention still holds.
class WindowCaptionButtons : public QWidget {
    Q_OBJECT

public:
    static constexpr int buttonWidth = 46;
    static constexpr int captionHeight = 32;

    explicit WindowCaptionButtons(WindowManager& windowManager, QWidget* parent = nullptr);

    QToolButton* minimizeButton() const { return minimize_; }
    QToolButton* maximizeButton() const { return maximize_; }
    QToolButton* closeButton() const { return close_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* button(const char* name);
    void applyIcons();

    WindowManager& windowManager_;
    QToolButton* minimize_ = nullptr;
    QToolButton* maximize_ = nullptr;
    QToolButton* close_ = nullptr;
    QPointer<QWidget> watchedWindow_;
};

} // namespace korvane
