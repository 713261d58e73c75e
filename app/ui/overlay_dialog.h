#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>

class QTimer;

namespace korvane {

// A modal dialog drawn by the window it belongs to: a child of that window lying over all of it,
// dimming it with a translucent colour, with the dialog's card centred on it. The window paints
// the dimming itself, so it looks the same with or without a compositing manager; a translucent
// window of its own would turn black without one. The layer takes every click meant for the
// window, and every key too: while it is open the focus stays inside the card (Tab and Shift+Tab go
// round its controls), nothing behind it takes a key or a shortcut, Escape rejects it and Return
// presses its default button. It opens with the focus on its first input and gives the focus back
// when it closes. Without a window to belong to, the dialog is a window of its own showing the
// card alone.
class OverlayDialog : public QDialog {
    Q_OBJECT

public:
    enum class CardHeight {
        content, // as tall and as wide as the card's content asks
        contentAtFullWidth, // all the width it may take, as tall as its content asks at that width
        fill, // all the height the window gives
    };
    static constexpr int windowMargin = 32;

    OverlayDialog(QWidget* parent, QSize maxCardSize, CardHeight height, bool dismissOnClickOutside);
    ~OverlayDialog() override;

    QWidget* card() const { return card_; }
    // Black at 30 %: the window behind stays readable.
    static QColor dimColour() { return QColor(0, 0, 0, 0x4d); }

    void setVisible(bool visible) override;
    // The control that takes the focus when the dialog opens, in place of its first input.
    void setInitialFocus(QWidget* widget) { initialFocus_ = widget; }
    // Puts the focus on the initial control, else the first text box or choice, else the default
    // button, else the first control that takes the focus. False when no control shows.
    bool focusFirstInput();

    // Copies of a window's pixels alive: a dialog's first frame paints over one and frees it.
    static int windowCopiesHeld();
    // Has Qt paint what a scroll or a move of a widget shows into the window's pixels, which a first
    // frame copies. Called before any window shows.
    static void keepWindowPixelsCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void coverWindow();
    void placeCard();
    void holdFirstFrame();
    void releaseFirstFrame();
    void paintFirstFrame();
    QImage windowPixels() const;

    QWidget* host_;
    QSize maxCardSize_;
    CardHeight height_;
    bool dismissOnClickOutside_;
    QWidget* card_;
    QPointer<QWidget> focusBefore_;
    QPointer<QWidget> initialFocus_;
    // Shown, but not painted yet: the first frame is the window's own pixels under the dimming.
    bool firstFrameHeld_ = false;
    QTimer* firstFrame_ = nullptr;
    QImage beneath_;
};

} // namespace korvane
